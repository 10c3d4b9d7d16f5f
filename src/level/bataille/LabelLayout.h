#pragma once

#include "platform/Geometry.h"

#include <span>
#include <vector>

namespace vb {

class Attackable;

/// In a crowd the life bars over the heads would pile on one another or lie across a neighbour's face, where a child
/// reads them as that neighbour's, and a tall robot near the top would have its bar or its dizzy marks cut by the edge
/// of the screen. Each fighter's bar and the marks over its head move together, up or down, as little as it takes to
/// clear the bars laid out before them and everyone else's eyes and mouth and to stay on the screen, and drift back to
/// their place once there is room, so that nothing jumps. A robot's move no more than about a bar's height and keep out
/// of the band over a creature's head; where that is not enough, or where a figure before it hides the robot whole,
/// they are not drawn until there is room again. A creature's bar is always drawn, solid, in the nearest place off
/// every face, and its rim in its owner's colour says whose it is wherever it stands. Fighters early in the list keep
/// their place first. Called once a frame.
void keepLabelsApart(std::span<Attackable* const> fighters, Size screen);

} // namespace vb
