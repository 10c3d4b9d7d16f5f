#include "level/bataille/CoveredSigns.h"

#include "play/machine/ItemSurvie.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"

#include <algorithm>
#include <vector>

namespace vb {
namespace {

/// Each creature's own colour, lighter than its fur, so that its shape reads as a sign and not as the creature itself.
constexpr std::array<Color, kCreatures.size()> kCreatureShape{{
    {255, 196, 120}, // Crunch
    {120, 232, 220}, // Barka
    {214, 170, 255}, // Ooble
}};
constexpr Color kFoodShape{255, 236, 140};
constexpr Color kWreckShape{255, 150, 130};

/// Plain to see at a glance, and light enough that whoever stands in front is still there beneath it.
constexpr float kShapeOpacity = 0.6F;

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
    std::vector<SeenThrough> drawn;
    bool isAFace = false; ///< A standing creature's face, which marks over another's head must not hide either.
};

Bounds placed(Bounds box, Vector2D at)
{
    return {box.xMin + at.x, box.yMin + at.y, box.xMax + at.x, box.yMax + at.y};
}

/// What a child must see of a creature on its feet: its life bar and its face. Someone may stand before the rest.
Bounds faceOf(const VaskBimble& creature)
{
    const float top = -creature.kind().maxHeight;
    Bounds sight = creature.faceArea();
    sight.include(placed({-kBarHalfWidth, top - kBarRoom, kBarHalfWidth, top}, creature.position()));
    return sight;
}

Color colourOf(const VaskBimble& creature)
{
    return kCreatureShape.at(static_cast<std::size_t>(creature.id()));
}

Sight figureOf(Machine& machine, Color colour, const Machine* mayCover)
{
    return {machine.drawnFigure(), machine.position().y, mayCover, {{machine.anim(), colour, kShapeOpacity}}};
}

/// A creature on its feet shows its shape, and over it its life bar and its marks as they are.
Sight standingFigureOf(VaskBimble& creature)
{
    Sight sight = figureOf(creature, colourOf(creature), &creature);
    sight.area = faceOf(creature);
    sight.isAFace = true;
    sight.drawn.push_back({creature.overlay()});
    return sight;
}

/// A creature that has fallen must be seen lying there until it is gone, and so must a robot's fall, above all the
/// last one's, before which the team stands still to celebrate; a helping may be stood on by its eater.
std::vector<Sight> whatMustBeSeen(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots,
                                  std::span<ItemSurvie* const> food)
{
    std::vector<Sight> sights;
    for (VaskTracker* robot : robots)
        if (!robot->isAlive() && robot->sprite().isVisible)
            sights.push_back(figureOf(*robot, kWreckShape, robot));
    for (VaskBimble* creature : creatures)
        if (creature->sprite().isVisible)
            sights.push_back(creature->isAlive() ? standingFigureOf(*creature)
                                                 : figureOf(*creature, colourOf(*creature), creature));
    for (ItemSurvie* helping : food) {
        const auto eater = std::ranges::find(creatures, helping->linkedVB(), &VaskBimble::id);
        sights.push_back(figureOf(*helping, kFoodShape, eater != creatures.end() ? *eater : nullptr));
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

/// A shape lets whoever it lies over show beneath it; a life bar is drawn as it is.
float fullOpacity(const SeenThrough& drawn)
{
    return drawn.silhouette ? kShapeOpacity : 1;
}

/// What a group hides comes into sight over it, and what it no longer hides goes, a step each frame.
void showOver(Group& group, const std::vector<SeenThrough>& hidden)
{
    std::vector<SeenThrough>& shown = group.seenThrough;
    for (SeenThrough& each : shown) {
        const auto now = std::ranges::find(hidden, each.object, &SeenThrough::object);
        const float full = fullOpacity(each);
        each.opacity = std::clamp(each.opacity + (now != hidden.end() ? 1 : -1) * kStepPerFrame * full, 0.0F, full);
    }
    std::erase_if(shown, [](const SeenThrough& each) { return each.opacity <= 0 || !each.object; });
    for (const SeenThrough& now : hidden)
        if (std::ranges::find(shown, now.object, &SeenThrough::object) == shown.end())
            shown.push_back({now.object, now.silhouette, kStepPerFrame * fullOpacity(now)});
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
    std::vector<SeenThrough> byFigure;
    std::vector<SeenThrough> byCrown;
    for (const Sight& sight : sights) {
        if (standsBefore(fighter, sight))
            byFigure.insert(byFigure.end(), sight.drawn.begin(), sight.drawn.end());
        if (sight.isAFace && crownsBefore(fighter, sight))
            byCrown.insert(byCrown.end(), sight.drawn.begin(), sight.drawn.end());
    }
    showOver(fighter.anim(), byFigure);
    showOver(fighter.marks().crown(), byCrown);
}

} // namespace

void signWhatFightersCover(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots,
                           std::span<ItemSurvie* const> food)
{
    const std::vector<Sight> sights = whatMustBeSeen(creatures, robots, food);
    for (VaskTracker* robot : robots)
        showWhatItHides(*robot, sights);
    for (VaskBimble* creature : creatures)
        showWhatItHides(*creature, sights);
}

} // namespace vb
