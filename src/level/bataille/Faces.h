#pragma once

#include "platform/Geometry.h"

#include <span>
#include <vector>

namespace vb {

class Attackable;
class Machine;

/// A child knows who a fighter is and how it fares by its eyes and mouth, so nothing of anyone else's, a life bar, a
/// mark or a sign of who stands behind, may lie over them. Each kind's drawing gives them, brows and a boss's big eye
/// included; this is where the layout of the bars and the signs of what fighters cover both read them.

/// Its eyes and mouth, in the units of the layer that it stands in, turned the way it faces.
Bounds faceOf(const Machine& fighter);

/// A fighter as it shows this frame, measured once for all the pairs that look at it.
struct Standing {
    Attackable* fighter;
    Bounds figure; ///< What it draws, in the units of the layer that it stands in.
    Bounds face;   ///< Its eyes and mouth, in the same units.
};

/// Of those on show, in the order given.
std::vector<Standing> standing(std::span<Attackable* const> fighters);

} // namespace vb
