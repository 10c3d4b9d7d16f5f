#pragma once

#include <span>

namespace vb {

class ItemSurvie;
class VaskBimble;
class VaskTracker;

/// Whoever is lower on the field draws in front, so a robot or a creature that stands before a creature would hide it
/// and its life bar, one that stands on a helping of food would hide the food, and one that stands before a falling
/// robot would hide its fall. Whoever stands there stays solid, and what it hides is drawn over it as a shape in a
/// colour of its own, with the creature's life bar and marks as they are: the child always sees its team and what it
/// is to eat, and can drag from them. Called once a frame.
void signWhatFightersCover(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots,
                           std::span<ItemSurvie* const> food);

} // namespace vb
