#include "level/bataille/CoveredSigns.h"

#include "level/bataille/Faces.h"
#include "play/machine/ItemSurvie.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"

#include <algorithm>
#include <vector>

namespace vb {
namespace {

constexpr Color kFoodColour{255, 226, 90};

/// A fighter that covers this much of what must be seen lets it show.
constexpr float kHidingShare = 0.25F;

/// Coming and going in a few frames, so that nothing blinks.
constexpr float kStepPerFrame = 0.25F;

/// Over the figure, the life bar and its shadow.
constexpr float kBarRoom = 24;
constexpr float kBarHalfWidth = 30;

/// Something that must stay in sight, whoever may stand over it, and what is drawn over whoever does.
struct Sight {
    Bounds area;
    float depth; ///< Whoever stands lower draws in front.
    const Machine* mayCover;
    std::vector<Covered> drawn;
    bool isAFace = false; ///< A standing creature's face, which marks over another's head must not hide either.
};

Bounds placed(Bounds box, Vector2D at)
{
    return {box.xMin + at.x, box.yMin + at.y, box.xMax + at.x, box.yMax + at.y};
}

/// What a child must see of a creature on its feet: its life bar and its face. Someone may stand before the rest.
Bounds inSightOf(const VaskBimble& creature)
{
    const float top = -creature.kind().maxHeight;
    Bounds sight = faceOf(creature);
    sight.include(placed({-kBarHalfWidth, top - kBarRoom, kBarHalfWidth, top}, creature.position()));
    return sight;
}

Color colourOf(const VaskBimble& creature)
{
    return creature.colour();
}

Sight figureOf(Machine& machine, Color colour, const Machine* mayCover)
{
    return {machine.drawnFigure(), machine.position().y, mayCover, {{machine.anim(), Covered::Look::Outline, colour}}};
}

/// A creature on its feet shows its shape, and over it its life bar and its marks as they are.
Sight standingFigureOf(VaskBimble& creature)
{
    Sight sight = figureOf(creature, colourOf(creature), &creature);
    sight.area = inSightOf(creature);
    sight.isAFace = true;
    sight.drawn.push_back({creature.overlay()});
    return sight;
}

/// A creature that has fallen must be seen lying there until it is gone; a helping may be stood on by its eater. A
/// robot's fall needs no sign: it bursts out around whoever stands before it, and a sign of it over the team would
/// read as the robot coming through them.
std::vector<Sight> whatMustBeSeen(std::span<VaskBimble* const> creatures, std::span<ItemSurvie* const> food)
{
    std::vector<Sight> sights;
    for (VaskBimble* creature : creatures)
        if (creature->sprite().isVisible)
            sights.push_back(creature->isAlive() ? standingFigureOf(*creature)
                                                 : figureOf(*creature, colourOf(*creature), creature));
    for (ItemSurvie* helping : food) {
        const auto eater = std::ranges::find(creatures, helping->linkedVB(), &VaskBimble::id);
        sights.push_back(figureOf(*helping, kFoodColour, eater != creatures.end() ? *eater : nullptr));
    }
    return sights;
}

float area(const Bounds& box)
{
    const Size size = box.size();
    return size.width * size.height;
}

float sharedArea(const Bounds& one, const Bounds& other)
{
    if (!one.overlaps(other))
        return 0;
    return area({std::max(one.xMin, other.xMin), std::max(one.yMin, other.yMin), std::min(one.xMax, other.xMax),
                 std::min(one.yMax, other.yMax)});
}

/// A wreck lies flat, and a creature that has fallen has nothing left to hide.
bool standsBefore(const Personnage& fighter, const Sight& sight)
{
    return fighter.isAlive() && sight.mayCover != &fighter && fighter.position().y > sight.depth &&
           sharedArea(fighter.drawnFigure(), sight.area) >= kHidingShare * area(sight.area);
}

/// What a group hides comes into sight over it, and what it no longer hides goes, a step each frame.
void showOver(Group& group, const std::vector<Covered>& hidden)
{
    std::vector<Covered>& shown = group.covered;
    for (Covered& each : shown) {
        const auto now = std::ranges::find(hidden, each.object, &Covered::object);
        each.opacity = std::clamp(each.opacity + (now != hidden.end() ? 1 : -1) * kStepPerFrame, 0.0F, 1.0F);
    }
    std::erase_if(shown, [](const Covered& each) { return each.opacity <= 0 || !each.object; });
    for (const Covered& now : hidden)
        if (std::ranges::find(shown, now.object, &Covered::object) == shown.end())
            shown.push_back({now.object, now.look, now.colour, kStepPerFrame});
}

/// The marks over a head that has been lifted clear of its life bar may lie over the face of someone behind it.
bool crownsBefore(Personnage& fighter, const Sight& sight)
{
    if (!fighter.isAlive() || sight.mayCover == &fighter || fighter.position().y <= sight.depth)
        return false;
    const Bounds crown = fighter.headLabels().crown;
    return !crown.isEmpty() && sharedArea(placed(crown, fighter.headLabelsOffset()), sight.area) > 0;
}

void showWhatItHides(Personnage& fighter, std::span<const Sight> sights)
{
    std::vector<Covered> byFigure;
    std::vector<Covered> byCrown;
    for (const Sight& sight : sights) {
        if (standsBefore(fighter, sight))
            byFigure.insert(byFigure.end(), sight.drawn.begin(), sight.drawn.end());
        if (sight.isAFace && crownsBefore(fighter, sight))
            byCrown.insert(byCrown.end(), sight.drawn.begin(), sight.drawn.end());
    }
    showOver(fighter.anim(), byFigure);
    // With a unit to spare, which the filtering of the cut's soft edge reaches into.
    constexpr float kFilterReach = 1;
    const Bounds face = faceOf(fighter);
    fighter.anim().keptClear =
        fighter.anim().covered.empty()
            ? Bounds{}
            : fighter.figureToLayer().inverse()({face.xMin - kFilterReach, face.yMin - kFilterReach,
                                                 face.xMax + kFilterReach, face.yMax + kFilterReach});
    showOver(fighter.marks().crown(), byCrown);
}

} // namespace

void signWhatFightersCover(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots,
                           std::span<ItemSurvie* const> food)
{
    const std::vector<Sight> sights = whatMustBeSeen(creatures, food);
    for (VaskTracker* robot : robots)
        showWhatItHides(*robot, sights);
    for (VaskBimble* creature : creatures)
        showWhatItHides(*creature, sights);
}

} // namespace vb
