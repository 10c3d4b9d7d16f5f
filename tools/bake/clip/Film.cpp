/*
 * Translates the short channel names of clip lines into channels, and tells how a channel's values
 * behave: whether they can be blended between keys and whether they scale with the line's unit.
 */
#include "bake/clip/Film.h"

#include <map>

namespace vb::bake {
namespace {

const std::map<std::string, Channels> kChannels = {
    {"x", {X}},
    {"y", {Y}},
    {"r", {Rotation}},
    {"sx", {ScaleX}},
    {"sy", {ScaleY}},
    {"alpha", {Alpha}},
    {"s", {ScaleX, ScaleY}},
    {"refx", {ReferenceX}},
    {"refy", {ReferenceY}},
    {"pic", {Picture}},
    {"show", {Shown}},
};

} // namespace

// A layer past the end counts like an empty one. The pointer refers into this shot's own parts, so
// it lasts only as long as they do.
const PartState* Shot::shownOn(size_t layer) const
{
    if (layer >= layers.size() || !layers[layer])
        return nullptr;
    const PartState& part = parts[*layers[layer]];
    return part[Shown] != 0 && part[Picture] != kNoPicture ? &part : nullptr;
}

Channels channelsNamed(std::string_view names, const Statement& line)
{
    Channels channels;
    for (const std::string& name : split(names, ",")) {
        const auto found = kChannels.find(name);
        if (found == kChannels.end())
            line.fail(unknown("channel", name, keysOf(kChannels)));
        // One name can add two channels: "x,s" gives X, ScaleX and ScaleY. Repeats are kept, so
        // "s,sx" holds ScaleX twice.
        channels.insert(channels.end(), found->second.begin(), found->second.end());
    }
    return channels;
}

bool isContinuous(Channel channel)
{
    return channel != Picture && channel != Shown;
}

double unitOf(Channel channel, const Statement& line)
{
    return channel == X || channel == Y || channel == ReferenceX || channel == ReferenceY ? line.unit : 1;
}

} // namespace vb::bake
