#pragma once

#include "autoplay/HeadlessGame.h"

namespace vb {

class MachineManager;

/// What a still shows wrong of the life bars and the marks over the fighters, measured on the screen as it is drawn:
/// two bars that overlap, or a bar and the marks over a head, one's own or another's; and a bar or a mark over a
/// figure that stands whole in view, which the edge of the screen cuts.
struct LabelFaults {
    int overlaps = 0;
    int cuts = 0;
    std::string first; ///< Which and where, to tell what went wrong.

    bool any() const { return overlaps + cuts > 0; }
};

LabelFaults labelFaults(MachineManager& machines, const Display& display);

/// In the battle, survival or pursuit in view; none elsewhere.
LabelFaults labelFaults(HeadlessGame& game);

} // namespace vb
