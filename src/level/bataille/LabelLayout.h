#pragma once

#include "level/bataille/Faces.h"

#include <span>
#include <vector>

namespace vb {

class Attackable;

/// In a crowd the life bars over the heads would pile on one another or lie across a neighbour's face, where a child
/// reads them as that neighbour's, and a tall robot near the top would have its bar or its dizzy marks cut by the edge
/// of the screen. Each fighter's bar and the marks over its head move together, as little as it takes to clear the bars
/// laid out before them and everyone else's face and to stay on the screen, and drift back to their place once there is
/// room, so that nothing jumps. They move no more than about a bar's height, and where that is not enough they are
/// drawn faint by their owner rather than far from it; so are those of a robot hidden whole behind another figure. A
/// robot's keep out of the band over a creature's head, where they are not drawn if there is no room.
/// Fighters early in the list keep their place first. Called once a frame.
void keepLabelsApart(std::span<Attackable* const> fighters, Size screen);

/// A face that no one else's life bar lies across, in the units of the layer that its owner stands in.
struct SeenFace {
    const Attackable* owner;
    Bounds area;
};

/// The band over a creature's head where its own bar has its place, as wide as its face, from the top of its face up
/// past that place: to a child, any bar there is that creature's, even faint. Empty for a robot, and while the
/// creature's bar does not show.
Bounds headBand(const Standing& creature);

/// Whether a bar stands over a head's band, and so reads as its: its middle is over the head, not only an end.
bool standsOver(const Bounds& bar, const Bounds& head);

/// Whether a fighter's bar lies across another's face, its owner's figure given in the same units. A creature's bar by
/// its own head reads as its own whatever robot stands behind, and a team mate's face behind it shows only beside
/// its figure; any other bar keeps off every face.
bool liesAcross(const Attackable& barOwner, const Bounds& ownersFigure, const Bounds& bar, const SeenFace& face);

/// Of the fighters standing, each one's face; but not a robot's that a figure before it hides whole, for nothing shows
/// of it. A creature's face always shows, over whoever stands before it.
std::vector<SeenFace> seenFaces(std::span<const Standing> fighters);

} // namespace vb
