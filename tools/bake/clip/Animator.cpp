/*
 * Works out a character's clips frame by frame and keeps the finished films. film() finds the
 * written clip, merges in what it inherits and has make() build it, either by playing its motion
 * lines or by cutting frames from other films; the remaining lines then retouch the result. Clips
 * that need others come back through film(), so the order in which they are written does not
 * matter.
 */
#include "bake/clip/Animator.h"

#include "bake/clip/Motion.h"
#include "bake/clip/Retoucher.h"

#include <fmt/format.h>

#include <algorithm>

namespace vb::bake {
namespace {

constexpr size_t kLongestClip = 10'000;

/// Lines indented below a key are more of its changes; below any other line, more of its words.
Statements joinIndented(Statements lines)
{
    // The recursion joins the deeper lines to their parents first, so words move up through any
    // number of levels in the order written.
    for (Statement& line : lines)
        if (line.keyword() != "key")
            for (const Statement& more : joinIndented(std::move(line.children)))
                line.words.insert(line.words.end(), more.words.begin(), more.words.end());
    return lines;
}

size_t lengthOf(const Statement& clip)
{
    return clip.frame(clip.word(2, "the number of frames"), kLongestClip) + 1;
}

} // namespace

// The parameter has been moved from by the time the rig is built, so the rig and the poses use the
// members. This relies on the class declaring m_character, m_rig and m_poses in that order.
Animator::Animator(Character character, const Sheet& sheet)
    : m_character(std::move(character)), m_rig(m_character, sheet), m_poses(m_character, m_rig)
{
}

Words Animator::clipNames() const
{
    Words names;
    for (const Statement& clip : m_character.clips.all())
        if (clip.keyword() == "clip")
            names.push_back(clip.words[1]);
    return names;
}

const Film& Animator::film(const std::string& name, const Place& wantedAt)
{
    // The empty entry goes in before make() runs, to mark the film as begun. If a cuts from b and
    // b from a, the inner request for a finds its entry still empty and fails instead of recursing
    // forever. Nested requests may add entries, since a map's references survive insertion.
    const auto [entry, isNew] = m_films.try_emplace(name);
    if (isNew)
        entry->second = make(withInherited(written(name, wantedAt)));
    if (!entry->second)
        throw BakeError(wantedAt, fmt::format("the clip \"{}\" is made from itself", name));
    return *entry->second;
}

Layers Animator::usualLayers()
{
    const Words names = clipNames();
    if (names.empty())
        return m_rig.layers({"*"}, m_character.place);
    return film(m_character.clips.find("idle") ? "idle" : names.front()).front().layers;
}

const Statement& Animator::written(const std::string& name, const Place& wantedAt) const
{
    if (const Statement* clip = m_character.clips.find(name))
        return *clip;
    throw BakeError(wantedAt, unknown("clip", name, m_character.clips.names()));
}

Statement Animator::withInherited(Statement clip) const
{
    // Each round merges one ancestor and takes over that ancestor's own like=, so c like b like a
    // needs two rounds. More rounds than there are statements can only mean a circle.
    for (size_t depth = 0; clip.option("like"); ++depth) {
        if (depth > m_character.clips.all().size())
            clip.fail("this clip is like itself");
        clip = deriveClip(written(*clip.option("like"), clip.place), clip);
    }
    clip.allowOptions("");
    return clip;
}

Film Animator::make(const Statement& clip)
{
    // A "=" among the words marks a clip cut from others. Its number of frames may be left out,
    // but if given it must match what the cuts make.
    const auto equals = std::ranges::find(clip.words, "=");
    const bool isCut = equals != clip.words.end();
    Statements lines = joinIndented(clip.children);
    Film film = isCut ? cutFromOthers(clip, Words(equals + 1, clip.words.end()))
                      : playMotion(lines, lengthOf(clip), m_rig, m_poses);
    if (isCut && clip.words[2] != "=" && lengthOf(clip) != film.size())
        clip.fail(fmt::format("these cuts make {} frames", film.size()));
    // Lines that set the scene are applied before the rest, and both groups keep their written
    // order. Cut clips keep all their lines as written.
    if (!isCut)
        std::ranges::stable_partition(lines, Retoucher::setsTheScene);

    Retoucher retoucher(film, m_rig, [&](const std::string& name, const Place& wantedAt) -> const Film& {
        // A line may refer to its own clip and then gets the film as it stands so far. Going
        // through film() would meet the empty entry and report a circle.
        return name == clip.words[1] ? film : this->film(name, wantedAt);
    });
    for (const Statement& line : lines) {
        // In a clip that is not cut, playMotion has already been given the motion lines, so they
        // are passed over here.
        if (!std::ranges::count(kMotionKeywords, line.keyword()))
            retoucher.apply(line);
        else if (isCut)
            line.fail(fmt::format("a cut clip is already flattened: use put or shift in place of {}", line.keyword()));
    }
    return film;
}

Film Animator::cutFromOthers(const Statement& clip, const Words& cuts)
{
    // Joining and splitting again lets commas separate as blanks do: "walk 1,3" becomes "walk",
    // "1" and "3".
    const Words words = split(fmt::format("{}", fmt::join(cuts, " ")), kBlanksAndCommas);
    const auto isClipName = [](const std::string& word) { return !Statement::range(word); };
    Film joined;
    for (auto name = words.begin(); name != words.end();) {
        // A word that does not read as a range starts the next cut. From "walk 1 3 idle 2", frames
        // 1 and 3 of walk come first, then frame 2 of idle.
        const auto next = std::find_if(name + 1, words.end(), isClipName);
        const Film& source = film(*name, clip.place);
        for (const size_t frame : clip.frames(Words(name + 1, next), source.size()))
            joined.push_back(source[frame]);
        name = next;
    }
    if (joined.empty())
        clip.fail("expected clips to cut from");
    return joined;
}

} // namespace vb::bake
