/*
 * Reads baked clips and sheets back from their JSON files, and sums up frame numbers as short
 * ranges. Files that were never baked and unknown clip names raise std::runtime_error. The ordered
 * JSON type keeps the clips in the order of the file.
 */
#include "bake/look/BakedClips.h"

#include "bake/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vb::bake {
namespace {

using Json = nlohmann::ordered_json;

Json loadJson(const std::filesystem::path& path)
{
    const auto text = readFile(path, kLargestBakeFile);
    if (!text)
        throw std::runtime_error(fmt::format("{} has not been baked", path.string()));
    return Json::parse(*text);
}

std::optional<BakedLayer> readLayer(const Json& json)
{
    if (json.is_null())
        return std::nullopt;
    auto v = json.get<std::vector<double>>();
    // Trailing values may be absent and count as 0: an array of three gets six zeros.
    v.resize(9);
    return BakedLayer{static_cast<int>(v[0]), v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
}

BakedClip readClip(const std::string& name, const Json& json)
{
    BakedClip clip{name, json["sheet"].empty() ? "" : json["sheet"][0].get<std::string>()};
    for (const Json& frame : json["frames"])
        std::ranges::transform(frame, std::back_inserter(clip.frames.emplace_back()), readLayer);
    return clip;
}

} // namespace

// Numbers from 1 the frames that equal the one before: A A B B B gives 2, 4 and 5.
std::vector<int> BakedClip::heldFrames() const
{
    std::vector<int> held;
    for (size_t k = 1; k < frames.size(); ++k)
        if (frames[k] == frames[k - 1])
            held.push_back(static_cast<int>(k) + 1);
    return held;
}

// Without `names` this loads all clips in the order of the file, otherwise those named, in the
// order given.
std::vector<BakedClip> loadBakedClips(const std::filesystem::path& assets, const std::string& character,
                                      const Words& names)
{
    const Json table = loadJson(assets / "char" / (character + ".json"));
    const Words known = keysOf(table.get_ref<const Json::object_t&>());
    std::vector<BakedClip> clips;
    for (const std::string& name : names.empty() ? known : names) {
        if (!table.contains(name))
            throw std::runtime_error(character + ": " + unknown("clip", name, known));
        clips.push_back(readClip(name, table[name]));
    }
    return clips;
}

std::vector<BakedPicture> loadBakedSheet(const std::filesystem::path& assets, const std::string& sheet)
{
    const Json json = loadJson(assets / "sheet" / (sheet + ".json"));
    std::vector<BakedPicture> pictures;
    for (const Json& frame : json["frames"]) {
        const std::string name = frame["name"];
        // Cuts the id out between the first underscore and the last hyphen, so "000_left_arm-001"
        // gives "left_arm" and an id may contain both signs.
        const size_t start = name.find('_') + 1;
        // The offsets run parallel to the frames, and the number of pictures so far is the index
        // of this frame.
        const Json& anchor = json["offsets"][pictures.size()];
        pictures.push_back({name.substr(start, name.rfind('-') - start), frame["x"], frame["y"], frame["width"],
                            frame["height"], anchor[0], anchor[1]});
    }
    return pictures;
}

// Expects ascending numbers: 1 2 3 7 becomes "1-3 7", and 2 4 6 8 becomes "2-8/2". An empty list
// gives an empty text.
std::string formatRanges(const std::vector<int>& numbers)
{
    const auto runLength = [&](size_t first, int step) {
        size_t length = 1;
        while (first + length < numbers.size() && numbers[first + length] == numbers[first + length - 1] + step)
            ++length;
        return length;
    };
    Words ranges;
    for (size_t k = 0; k < numbers.size();) {
        // Steps of two need at least four numbers to count as a range, so 2 4 6 stays as it is.
        const bool skips = runLength(k, 2) > 3;
        const size_t last = k + runLength(k, skips ? 2 : 1) - 1;
        ranges.push_back(last == k ? std::to_string(numbers[k])
                                   : fmt::format("{}-{}{}", numbers[k], numbers[last], skips ? "/2" : ""));
        k = last + 1;
    }
    return fmt::format("{}", fmt::join(ranges, " "));
}

} // namespace vb::bake
