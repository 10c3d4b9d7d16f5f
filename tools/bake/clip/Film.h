#pragma once

#include "bake/clip/Statement.h"

#include <array>

namespace vb::bake {

/// Everything about a part is a number, so that one piece of code can hold, copy or freeze any of it.
enum Channel { X, Y, Rotation, ScaleX, ScaleY, ReferenceX, ReferenceY, Alpha, Picture, Shown, ChannelCount };

using Channels = std::vector<Channel>;
using PartState = std::array<double, ChannelCount>;
/// The state of every part of a rig.
using Stance = std::vector<PartState>;
/// Indices of parts.
using Parts = std::vector<size_t>;
/// The part on each layer, from back to front.
using Layers = std::vector<std::optional<size_t>>;

inline constexpr int kNoPicture = -1;
inline const Channels kGeometry = {X, Y, Rotation, ScaleX, ScaleY, ReferenceX, ReferenceY};

/// One frame of a clip in the sprite's own space.
struct Shot {
    Stance parts;
    Layers layers;

    /// Null for a layer that shows nothing.
    const PartState* shownOn(size_t layer) const;
};

using Film = std::vector<Shot>;

/// The channels of a list such as "x,s".
Channels channelsNamed(std::string_view names, const Statement& line);

/// Whether values between two keys mean anything.
bool isContinuous(Channel channel);

/// What a value of the channel written on `line` is multiplied by.
double unitOf(Channel channel, const Statement& line);

} // namespace vb::bake
