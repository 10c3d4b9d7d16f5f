#include "level/bataille/SeeThrough.h"

#include "play/machine/ItemSurvie.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"
#include "utils/SeeThrough.h"

#include <algorithm>
#include <vector>

namespace vb {
namespace {

/// A fighter that covers this much of what must be seen lets it show.
constexpr float kHidingShare = 0.25F;

/// Faint enough to see through and still plainly itself, never a ghost; coming and going in a third of a second.
constexpr SeeThrough kFighterSeeThrough{.faintest = 0.55F, .stepPerFrame = 0.05F};

/// Over the figure, the life bar and its shadow.
constexpr float kBarRoom = 24;
constexpr float kBarHalfWidth = 30;

/// Of a face, about the eyes.
constexpr float kFaceHalfWidth = 45;
constexpr float kChin = 35;

/// Something that must stay in sight, and whoever may stand over it.
struct Sight {
    Bounds area;
    float depth; ///< Whoever stands lower draws in front.
    const Machine* mayCover = nullptr;
};

Bounds placed(Bounds box, Vector2D at)
{
    return {box.xMin + at.x, box.yMin + at.y, box.xMax + at.x, box.yMax + at.y};
}

Bounds bodyOf(const Machine& machine)
{
    return placed(machine.kind().touchBox.value_or(TouchBox{}).bounds(), machine.position());
}

/// What a child must see of a creature on its feet: its life bar and its face. Someone may stand before the rest.
Bounds faceOf(const VaskBimble& creature)
{
    const FactoryEntry& kind = creature.kind();
    const float eyes = kind.eyes.x * creature.facing();
    const Bounds face{std::min(-kBarHalfWidth, eyes - kFaceHalfWidth), -kind.maxHeight - kBarRoom,
                      std::max(kBarHalfWidth, eyes + kFaceHalfWidth), std::min(kind.eyes.y + kChin, kind.hitOrigin.y)};
    return placed(face, creature.position());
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

/// A creature that has fallen must be seen lying there until it is gone, and so must a robot's fall, above all the
/// last one's, before which the team stands still to celebrate, until its clip fades the wreck fainter than a fighter
/// seen through; a helping may be stood on by its eater.
std::vector<Sight> whatMustBeSeen(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots,
                                  std::span<ItemSurvie* const> food)
{
    std::vector<Sight> sights;
    for (const VaskTracker* robot : robots)
        if (!robot->isAlive() && robot->sprite().isVisible && robot->anim().opacity() >= kFighterSeeThrough.faintest)
            sights.push_back({robot->drawnFigure(), robot->position().y, robot});
    for (const VaskBimble* creature : creatures)
        if (creature->sprite().isVisible)
            sights.push_back(
                {creature->isAlive() ? faceOf(*creature) : creature->drawnFigure(), creature->position().y, creature});
    for (const ItemSurvie* helping : food) {
        const auto eater = std::ranges::find(creatures, helping->linkedVB(), &VaskBimble::id);
        sights.push_back({helping->drawnFigure(), helping->position().y, eater != creatures.end() ? *eater : nullptr});
    }
    return sights;
}

/// A wreck lies flat, and a creature that has fallen has nothing left to hide.
bool standsInTheWay(const Personnage& fighter, std::span<const Sight> sights)
{
    if (!fighter.isAlive())
        return false;
    const Bounds body = bodyOf(fighter);
    return std::ranges::any_of(sights, [&](const Sight& sight) {
        return sight.mayCover != &fighter && fighter.position().y > sight.depth &&
               sharedArea(body, sight.area) >= kHidingShare * area(sight.area);
    });
}

// Only the figure: its life bar and its marks stay plain, and so does what it stands on, so that it reads as a body
// seen through, not as a ghost.
void fade(Personnage& fighter, std::span<const Sight> sights)
{
    float& alpha = fighter.anim().alpha;
    alpha = kFighterSeeThrough.next(alpha, standsInTheWay(fighter, sights));
}

} // namespace

void letTheTeamShowThrough(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots,
                           std::span<ItemSurvie* const> food)
{
    const std::vector<Sight> sights = whatMustBeSeen(creatures, robots, food);
    for (VaskTracker* robot : robots)
        fade(*robot, sights);
    for (VaskBimble* creature : creatures)
        fade(*creature, sights);
}

} // namespace vb
