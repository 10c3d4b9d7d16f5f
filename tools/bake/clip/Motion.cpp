/*
 * Builds a stance for each frame, starting from the rig's rest state and working in fixed stages.
 * Keys replace the whole stance, "track" lines and then "add" lines write over that, and "lag"
 * lines delay the outcome. Flattening comes last, because the earlier stages work on parts
 * relative to their parents. Within a stage lines run as written, but the order of lines from
 * different stages has no effect.
 */
#include "bake/clip/Motion.h"

#include "bake/clip/Curve.h"
#include "bake/expr/Functions.h"

#include <algorithm>
#include <cmath>

namespace vb::bake {
namespace {

// The frame counts from 1, as written, while motion is indexed from 0; playKeys therefore samples
// its curves at the index plus 1.
struct Key {
    double frame;
    Stance stance;
    Easing easing;
};

Statements linesWith(const Statements& lines, std::string_view keyword)
{
    Statements found;
    std::ranges::copy_if(lines, std::back_inserter(found),
                         [&](const Statement& line) { return line.keyword() == keyword; });
    return found;
}

// The words before the first ";" give the frame and the poses to mix, and those after it give
// single changes. Both are counted in the copy without "ease=", so the opening's length is also
// where the changes start.
Key readKey(const Statement& line, const Poses& poses)
{
    // The easing may be written after the changes as well as before them.
    Statement rest = line;
    std::erase_if(rest.words, [](const std::string& word) { return word.starts_with("ease="); });
    const Statement opening{Words(rest.words.begin(), std::ranges::find(rest.words, ";")), line.place};
    opening.allowOptions("");

    Key key{line.number(opening.word(1, "a frame")), poses.mix(opening.plainWords(2), line.place),
            readEasing(line.option("ease").value_or(""), line)};
    Pose changes;
    poses.addChanges(changes, rest, opening.words.size());
    // Changes go on after the mix and replace its values, so r=10 here means exactly 10, whatever
    // the poses made of that channel.
    impose(key.stance, changes);
    return key;
}

// A key holds a full stance, so it fixes every channel of every part, even those its line doesn't
// mention. Needs at least one frame, as the first one tells the number of parts.
void playKeys(std::vector<Stance>& motion, const std::vector<Key>& keys, bool loops)
{
    const Easing jump = easingNamed("step");
    for (size_t part = 0; part < motion.front().size(); ++part)
        for (int channel = 0; channel < ChannelCount; ++channel) {
            Curve curve(loops ? std::optional(motion.size()) : std::nullopt);
            // A value between two pictures, or between shown and hidden, means nothing, so those
            // channels jump whatever easing the key has.
            for (const Key& key : keys)
                curve.setKey(key.frame, key.stance[part][channel], isContinuous(Channel(channel)) ? key.easing : jump);
            for (size_t frame = 0; frame < motion.size(); ++frame)
                motion[frame][part][channel] = curve.at(frame + 1.0);
        }
}

/// A clip that does not loop catches up towards its end, so that it still finishes on its last key.
double laggedTime(double frame, double delay, double length, bool loops)
{
    if (loops)
        return wrap(frame - delay, length);
    // The delay shrinks to half the frames left. With length 10 and delay 2, index 5 shows time 3,
    // index 8 shows 7.5 and index 9 shows 9, the true end.
    const double framesLeft = length - 1 - frame;
    return std::clamp(frame - std::min(delay, framesLeft / 2), 0.0, length - 1);
}

void lag(std::vector<Stance>& motion, const Statement& line, const Rig& rig, bool loops)
{
    const Parts parts = rig.select(line.word(1, "parts"), line.place);
    const double delay = line.number(line.word(2, "a number of frames"));
    // Read from a copy, or later frames would pick up values that this line has already delayed.
    const std::vector<Stance> onTime = motion;
    for (size_t frame = 0; frame < motion.size(); ++frame) {
        const double time = laggedTime(frame, delay, motion.size(), loops);
        const Stance& before = onTime[static_cast<size_t>(time) % motion.size()];
        const Stance& after = onTime[(static_cast<size_t>(time) + 1) % motion.size()];
        // This loop ends at the first channel that isn't continuous. It relies on Picture and
        // Shown coming last in the enum; a continuous channel placed after them would not lag.
        for (const size_t part : parts)
            for (int channel = 0; isContinuous(Channel(channel)); ++channel)
                motion[frame][part][channel] = std::lerp(before[part][channel], after[part][channel], wrap(time, 1));
    }
}

} // namespace

Film playMotion(const Statements& lines, size_t length, const Rig& rig, const Poses& poses)
{
    const bool loops = !linesWith(lines, "loop").empty();
    std::vector<Stance> motion(length, rig.rest());

    std::vector<Key> keys;
    for (const Statement& line : linesWith(lines, "key"))
        keys.push_back(readKey(line, poses));
    if (!keys.empty())
        playKeys(motion, keys, loops);

    // All tracks run before any add, so an "add" written above a "track" still adds to what the
    // track sets.
    for (const auto& [keyword, write] : {std::pair("track", &Track::set), std::pair("add", &Track::add)})
        for (const Statement& line : linesWith(lines, keyword)) {
            line.allowOptions("in");
            const Track track(line, rig, length, loops);
            for (const size_t frame : line.frames(split(line.option("in").value_or("")), length))
                (track.*write)(motion[frame], frame);
        }
    for (const Statement& line : linesWith(lines, "lag"))
        lag(motion, line, rig, loops);

    Film film;
    for (const Stance& stance : motion)
        film.push_back({rig.flatten(stance)});
    return film;
}

} // namespace vb::bake
