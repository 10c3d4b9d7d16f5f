/*
 * Turns a clip's frames into text, one line a layer, that tells only what differs from frame to
 * frame. describeClip writes the heading, then showingsOf gathers the frames in which a layer is
 * visible, and describeLayer words them. Picture and alpha are written as schedules of values,
 * geometry as ranges grouped by the frames in which it changes. Frames and layers count from 1 in
 * the text but from 0 in the vectors. Values are compared exactly, so the smallest difference
 * counts as a change.
 */
#include "bake/look/Facts.h"

#include "bake/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace vb::bake {
namespace {

using Property = double BakedLayer::*;

constexpr std::pair<const char*, Property> kGeometry[] = {
    {"x", &BakedLayer::x},
    {"y", &BakedLayer::y},
    {"sx", &BakedLayer::xScale},
    {"sy", &BakedLayer::yScale},
    {"r", &BakedLayer::rotation},
    {"refx", &BakedLayer::xReference},
    {"refy", &BakedLayer::yReference},
};

/// A layer in a frame that shows it.
struct Showing {
    int frame;
    BakedLayer state;
};

using Showings = std::vector<Showing>;

// Hidden frames are left out, so the functions below compare a showing with the last visible one,
// even across a gap.
Showings showingsOf(const BakedClip& clip, size_t layer)
{
    Showings showings;
    for (size_t k = 0; k < clip.frames.size(); ++k)
        if (clip.frames[k][layer])
            showings.push_back({static_cast<int>(k) + 1, *clip.frames[k][layer]});
    return showings;
}

/// As `pics` and `fade` would say it: "1:4 5:7,8,9" gives values from those frames on, one a frame.
std::string schedule(const Showings& showings, auto property)
{
    std::string text;
    // Not 0, or a value on frame 1 would pass for the follower of a change and lose its frame
    // number.
    int lastChange = -1;
    for (size_t k = 0; k < showings.size(); ++k) {
        const auto& [frame, state] = showings[k];
        // A layer that returns from hiding with the same value therefore gets no new entry.
        if (k > 0 && state.*property == showings[k - 1].state.*property)
            continue;
        // Only a change on the very next frame is joined by a comma. Picture 4 on frames 1 to 4,
        // then 7, 8 and 9 on frames 5, 6 and 7, gives " 1:4 5:7,8,9", with a leading space that
        // callers rely on.
        text += frame == lastChange + 1 ? "," : fmt::format(" {}:", frame);
        text += formatNumber(state.*property);
        lastChange = frame;
    }
    return text;
}

// Comparing with the first showing is enough, since any change must include a value that differs
// from it. Without showings the answer is false and the first is not touched.
bool varies(const Showings& showings, auto property)
{
    return std::ranges::any_of(showings,
                               [&](const Showing& s) { return s.state.*property != showings[0].state.*property; });
}

/// The range of each property that changes, and the frames in which it does. Those that change together share a line.
std::string describeMoves(const Showings& showings)
{
    // Pairs of frame ranges and the properties that change in them. A vector keeps them in the
    // order of kGeometry, which a map would not.
    std::vector<std::pair<std::string, std::string>> moves;
    for (const auto& [name, property] : kGeometry) {
        // Needs at least one showing. For x of 0, 5, 5, 8 on frames 1 to 4, the values become 0,
        // 5, 8 and the changes 2 and 4, so the range reads 0 to 8.
        std::vector<double> values = {showings[0].state.*property};
        std::vector<int> changes;
        for (const auto& [frame, state] : showings)
            if (state.*property != values.back()) {
                values.push_back(state.*property);
                changes.push_back(frame);
            }
        if (changes.empty())
            continue;
        const std::string frames = formatRanges(changes);
        // Properties are grouped only if their whole lists of frames match, not if they merely
        // overlap.
        auto move = std::ranges::find(moves, frames, &std::pair<std::string, std::string>::first);
        if (move == moves.end())
            move = moves.insert(move, {frames, ""});
        move->second += fmt::format(" {}[{}..{}]", name, std::ranges::min(values), std::ranges::max(values));
    }
    std::string text;
    for (const auto& [frames, properties] : moves)
        text += fmt::format(" |{} in {}", properties, frames);
    return moves.empty() ? " | still" : text;
}

std::string describeLayer(const Showings& showings, size_t frameCount, const std::vector<BakedPicture>& sheet)
{
    // This also guards the code below, which reads the first showing.
    if (showings.empty())
        return "never shown";
    const BakedLayer& first = showings.front().state;
    // The place is that of the first visible frame, which need not be frame 1. A picture number
    // outside the sheet throws.
    std::string text = fmt::format("{} #{} at {},{}", sheet.at(first.picture).id, first.picture, first.x, first.y);
    if (showings.size() < frameCount) {
        std::vector<int> frames;
        std::ranges::transform(showings, std::back_inserter(frames), &Showing::frame);
        text += " | shown " + formatRanges(frames);
    }
    if (varies(showings, &BakedLayer::picture))
        text += " | pics" + schedule(showings, &BakedLayer::picture);
    // A steady alpha is worth telling only if it is not 1; it then has a single entry.
    if (varies(showings, &BakedLayer::alpha) || first.alpha != 1)
        text += " | alpha" + schedule(showings, &BakedLayer::alpha);
    return text + describeMoves(showings);
}

} // namespace

// The clip must have at least one frame, as the layer count and the comparison of the ends read
// the first.
std::string describeClip(const BakedClip& clip, const std::vector<BakedPicture>& sheet)
{
    const std::vector<int> held = clip.heldFrames();
    std::string text =
        fmt::format("{}: {} frames, {} layers, held: {}{}\n", clip.name, clip.frames.size(), clip.layerCount(),
                    held.empty() ? "none" : formatRanges(held),
                    clip.frames.front() == clip.frames.back() ? "; the last frame equals the first" : "");
    for (size_t layer = 0; layer < clip.layerCount(); ++layer)
        text += fmt::format("{:4} {}\n", layer + 1, describeLayer(showingsOf(clip, layer), clip.frames.size(), sheet));
    return text;
}

} // namespace vb::bake
