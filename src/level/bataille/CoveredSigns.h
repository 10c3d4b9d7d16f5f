#pragma once

#include "platform/Geometry.h"

#include <span>

namespace vb {

class ItemSurvie;
class VaskBimble;
class VaskTracker;

/// Whoever is lower on the field draws in front, so a robot or a creature that stands before a creature would hide it
/// and its life bar, and one that stands on a helping of food would hide the food. Whoever stands there stays solid,
/// and what it hides is drawn over it as an outline in a colour of its own, with the creature's life bar and marks as
/// they are: the child always sees its team and what it is to eat, and can drag from them. No outline lies over the
/// eyes and mouth of whoever it is drawn over. Called once a frame.
void signWhatFightersCover(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots,
                           std::span<ItemSurvie* const> food);

} // namespace vb
