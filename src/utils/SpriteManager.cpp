/*
 * Reads baked JSON descriptions and textures on first request and hands out the cached results.
 * readBaked loads a file and runs a reader on it, turning the reader's JsonError into a SetupError
 * that names the file. Clip tables and anchors are never erased, and map entries do not move, so
 * sprites can hold pointers into them. Sheets are shared pointers instead, because required drops
 * them from the cache while sprites may still show them.
 */
#include "utils/SpriteManager.h"

#include "platform/data/Json.h"
#include "platform/display/ImageSheet.h"
#include "platform/display/Textures.h"

#include <fmt/core.h>

namespace vb {
namespace {

float numberOf(const Json& object, std::string_view name)
{
    return static_cast<float>(object.number(name));
}

Vector2D anchorOf(const Json& offset)
{
    const Json::Array& point = offset.array();
    if (point.size() != 2)
        throw JsonError("an anchor needs 2 numbers");
    return {static_cast<float>(point[0].number()), static_cast<float>(point[1].number())};
}

/// Places each trimmed picture so that its anchor falls on the origin of the layer that shows it.
std::vector<ImageSheet::Frame> readFrames(const Json& description)
{
    const Json::Array& sheetInfo = description.array("frames");
    const Json::Array& sheetOffsets = description.array("offsets");
    if (sheetOffsets.size() != sheetInfo.size())
        throw JsonError("every frame needs an anchor");
    // Turns atlas pixels into fractions of the texture: in a sheet 1024 wide, x 256 becomes 0.25.
    const auto toFractions = Transform::scaling(1 / numberOf(description, "sheetContentWidth"),
                                                1 / numberOf(description, "sheetContentHeight"));

    std::vector<ImageSheet::Frame> frames;
    for (const Json& frame : sheetInfo) {
        try {
            // The count of frames read so far is also the index of the current one, here and in
            // the error below.
            const Vector2D anchor = anchorOf(sheetOffsets[frames.size()]);
            const Vector2D inAtlas{numberOf(frame, "x"), numberOf(frame, "y")};
            const Vector2D inUntrimmed{numberOf(frame, "sourceX"), numberOf(frame, "sourceY")};
            const Size size{numberOf(frame, "width"), numberOf(frame, "height")};
            const float scale = numberOf(frame, "scale"); // Not every picture is stored at the size it shows.
            // The second bounds are relative to the anchor: with sourceX 10, anchor x 30, width 20
            // and scale 2, the picture runs from -40 to 0.
            frames.push_back(
                {toFractions(Bounds::from(inAtlas, size)), Bounds::from((inUntrimmed - anchor) * scale, size * scale)});
        } catch (const JsonError& error) {
            // Adds the picture's number, counted from 0; readBaked then puts the file's name in
            // front.
            throw JsonError(fmt::format("picture {}: {}", frames.size(), error.what()));
        }
    }
    return frames;
}

auto readBaked(const std::filesystem::path& file, auto&& reader)
{
    const Json baked = Json::load(file);
    try {
        return reader(baked);
    } catch (const JsonError& error) {
        throw SetupError(file.string() + ": " + error.what());
    }
}

} // namespace

SpriteManager::SpriteManager(std::filesystem::path resources, Textures& textures, Scheduler& scheduler, Log& log)
    : m_resources(std::move(resources)), m_textures(textures), m_scheduler(scheduler), m_log(log)
{
}

const ClipTable& SpriteManager::clipTable(const std::string& character)
{
    if (const auto known = m_clipTables.find(character); known != m_clipTables.end())
        return known->second;
    // The right side is evaluated first, so a failed read throws before an empty table could be
    // stored and taken as known next time.
    return m_clipTables[character] = readBaked(m_resources / "char" / (character + ".json"), readClipTable);
}

const FigureAnchors& SpriteManager::anchors(const std::string& sheet)
{
    if (const auto known = m_anchors.find(sheet); known != m_anchors.end())
        return known->second;
    return m_anchors[sheet] = readBaked(m_resources / "sheet" / (sheet + ".json"),
                                        [&](const Json& description) { return readFigureAnchors(sheet, description); });
}

std::shared_ptr<const ImageSheet> SpriteManager::get(const std::string& sheet)
{
    if (const auto cached = m_sheets.find(sheet); cached != m_sheets.end())
        return cached->second;
    // Both files are read before the cache is touched, so a failure in either leaves no half-made
    // sheet behind.
    auto frames = readBaked(m_resources / "sheet" / (sheet + ".json"), readFrames);
    auto texture = m_textures.load("sheet/" + sheet + ".png");
    return m_sheets[sheet] = std::make_shared<ImageSheet>(ImageSheet{std::move(texture), std::move(frames)});
}

void SpriteManager::required(const std::vector<std::string>& sheets)
{
    // Erasing comes first, so that sheets nobody shows any more are released before the new ones
    // take memory. Those in both the cache and the list stay, and a name listed twice loads once.
    std::erase_if(m_sheets,
                  [&](const auto& cached) { return std::ranges::find(sheets, cached.first) == sheets.end(); });
    for (const std::string& sheet : sheets)
        get(sheet);
}

} // namespace vb
