/*
 * Places the face that a fighter's kind gives at the fighter's own position, and pairs it with the
 * drawn figure of each visible fighter.
 */
#include "level/bataille/Faces.h"

#include "play/machine/Attackable.h"

namespace vb {

Bounds faceOf(const Machine& fighter)
{
    const Bounds& drawn = fighter.kind().face;
    if (drawn.isEmpty())
        return {};
    const float facing = fighter.facing();
    // A facing of -1 swaps the corners, so include puts them back in order: at x 100, a face from
    // 10 to 30 spans 70 to 90.
    Bounds face = Bounds::from(fighter.position() + Vector2D{drawn.xMin * facing, drawn.yMin}, {});
    face.include(Bounds::from(fighter.position() + Vector2D{drawn.xMax * facing, drawn.yMax}, {}));
    return face;
}

std::vector<Standing> standing(std::span<Attackable* const> fighters)
{
    std::vector<Standing> shown;
    shown.reserve(fighters.size());
    for (Attackable* fighter : fighters)
        if (fighter->sprite().isVisible)
            shown.push_back({fighter, fighter->drawnFigure(), faceOf(*fighter)});
    return shown;
}

} // namespace vb
