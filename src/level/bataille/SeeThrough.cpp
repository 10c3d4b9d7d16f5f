#include "level/bataille/SeeThrough.h"

#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"
#include "utils/SeeThrough.h"

#include <algorithm>

namespace vb {
namespace {

/// A robot that covers this much of a creature's head and life bar lets them show.
constexpr float kHidingShare = 0.25F;
constexpr SeeThrough kRobotSeeThrough{.faintest = 0.35F, .stepPerFrame = 0.1F};

/// Over the figure, the life bar and its shadow.
constexpr float kBarRoom = 24;

Bounds placed(Bounds box, Vector2D at)
{
    return {box.xMin + at.x, box.yMin + at.y, box.xMax + at.x, box.yMax + at.y};
}

Bounds figureOf(const Machine& machine)
{
    return placed(machine.kind().touchBox.value_or(TouchBox{}).bounds(), machine.position());
}

/// What a child must see of a creature: from its life bar down to its middle. A robot may cover its feet.
Bounds headOf(const Machine& machine)
{
    const FactoryEntry& kind = machine.kind();
    Bounds head = kind.touchBox.value_or(TouchBox{}).bounds();
    head.yMin = std::min(head.yMin, -kind.maxHeight - kBarRoom);
    head.yMax = kind.hitOrigin.y;
    return placed(head, machine.position());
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

bool hidesSomeone(const VaskTracker& robot, std::span<VaskBimble* const> creatures)
{
    const Bounds front = figureOf(robot);
    return std::ranges::any_of(creatures, [&](const VaskBimble* creature) {
        const Bounds behind = headOf(*creature);
        return creature->position().y < robot.position().y && sharedArea(front, behind) >= kHidingShare * area(behind);
    });
}

} // namespace

void letTheTeamShowThrough(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots)
{
    for (VaskTracker* robot : robots) {
        float& alpha = robot->sprite().alpha;
        alpha = kRobotSeeThrough.next(alpha, hidesSomeone(*robot, creatures));
    }
}

} // namespace vb
