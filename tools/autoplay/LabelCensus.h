#pragma once

#include "autoplay/HeadlessGame.h"

namespace vb {

class MachineManager;
class SpriteManager;

/// What a still shows wrong of the life bars and the marks over the fighters, measured on the screen as it is drawn:
/// two bars that overlap, or a bar and the marks over a head, one's own or another's; a bar across the eyes and mouth
/// of another fighter, where its drawing puts them and unless a figure drawn before it hides them whole; a bar over a
/// creature's head, where a child would read it as that creature's; and a bar or a mark over a figure that stands
/// whole in view, which the edge of the screen cuts. Whatever is drawn counts, however faint.
struct LabelFaults {
    int overlaps = 0;
    int faces = 0;
    int heads = 0;
    int cuts = 0;
    std::string first; ///< Which and where, to tell what went wrong.

    bool any() const { return overlaps + faces + heads + cuts > 0; }
};

LabelFaults labelFaults(MachineManager& machines, SpriteManager& sprites, const Display& display);

/// In the battle, survival or pursuit in view; none elsewhere.
LabelFaults labelFaults(HeadlessGame& game);

} // namespace vb
