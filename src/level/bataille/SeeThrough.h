#pragma once

#include <span>

namespace vb {

class VaskBimble;
class VaskTracker;

/// Whoever is lower on the field draws in front, so a tall robot that fights a creature from below would hide it and
/// its life bar. Such a robot fades for as long as it stands there: the child always sees its team, and can drag
/// from it. Called once a frame.
void letTheTeamShowThrough(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots);

} // namespace vb
