/*
 * Foresees where a pursuit robot, and a bomb's fragments, will be, with one box for each tick from
 * now on. forecast scrolls the robot left tick by tick and hands each new place to a habit, a
 * closure with its own copy of the robot's jump or patrol, so the real robot is left as it is.
 * Flight holds the jump physics, which the jumping habit steps once a tick.
 */
#include "autoplay/campaign/Forecast.h"

#include "interface/Kit.h"
#include "level/poursuite/LevelPoursuite.h"
#include "play/action/JumpActions.h"

namespace vb {
namespace {

constexpr float kRobotLegs = 30; ///< Below its box.
constexpr Size kFragmentSize{36, 36};
constexpr int kFragmentDelay = 2;

float perTick(double speed)
{
    return static_cast<float>(speed / kFramesPerSecond);
}

/// A robot's own part in its motion: it is handed its place after each tick's scrolling, and may change it.
using Habit = std::function<void(Vector2D& at)>;

// Picks up a jump already under way. Only ticks begun on the ground count as rest, so the tick of
// landing does not, and a launch first shows in the altitude one tick later.
Habit jumping(const VaskTrackerPoursuite_Jumper& robot, const GameConfig& config)
{
    const PursuitParams& params = robot.pParams();
    const Leap leap{params.initial, params.boost, params.hauteur};
    Flight flight{robot.jumpEnCours ? robot.altitude() : 0, robot.climb()};
    if (robot.isDoing<pJumpAction>())
        flight.rise = leap;
    return [=, &config, rested = robot.ticksRested()](Vector2D& at) mutable {
        const bool isResting = flight.hasLanded();
        flight.move(config);
        if (isResting && ++rested >= params.delaySaut * kFramesPerSecond) {
            rested = 0;
            flight.launch(leap);
        }
        flight.steer(config);
        at.y = static_cast<float>(-flight.altitude);
    };
}

Habit patrolling(const VaskTrackerPoursuite_Runner& robot, float runnerX)
{
    return [runnerX, params = robot.pParams(), heading = robot.facing(),
            gone = robot.originX() - robot.position().x](Vector2D& at) mutable {
        at.x += heading * perTick(params.speed);
        // Counts the robot's own steps alone: scrolling moves at.x but not the patrol. With a
        // distance of 200 it turns back once more than 200 units to the left, and only if the
        // runner was to its left.
        gone -= heading * perTick(params.speed);
        if (gone <= 0)
            heading = -1;
        else if (gone > params.distance && runnerX < at.x)
            heading = 1;
    };
}

Habit habitOf(const VaskTrackerPoursuite& robot, const LevelPoursuite& level)
{
    if (const auto* jumper = dynamic_cast<const VaskTrackerPoursuite_Jumper*>(&robot))
        return jumping(*jumper, level.config());
    if (const auto* patroller = dynamic_cast<const VaskTrackerPoursuite_Runner*>(&robot))
        return patrolling(*patroller, level.vbCourant().position().x);
    return [](Vector2D&) {};
}

Track fragmentTrack(Vector2D from, float slope, double speed, int firstTick)
{
    Track track{.isFragment = true, .firstTick = firstTick};
    const Vector2D way{-1, -slope};
    // The step is one tick's travel along the slope; a positive slope climbs, since y falls as
    // altitude grows.
    for (Vector2D at = from; at.x > 0; at = at + way * (perTick(speed) / way.length()))
        track.boxes.push_back(
            Bounds::from(at - Vector2D{kFragmentSize.width, kFragmentSize.height} * 0.5F, kFragmentSize));
    return track;
}

} // namespace

void Flight::launch(const Leap& leap)
{
    rise = leap;
    climb = leap.initial;
}

void Flight::move(const GameConfig& config)
{
    climb -= config.gravity * kUnitsPerMetre / kFramesPerSecond;
    altitude += climb / kFramesPerSecond;
    if (altitude <= 0)
        altitude = climb = 0;
}

void Flight::steer(const GameConfig& config)
{
    // The boost lasts until the leap's height is passed; from then on the limiter caps the speed
    // of the fall.
    if (rise && altitude > rise->hauteur)
        rise.reset();
    climb = rise ? climb + rise->boost : std::max(climb, -config.sautSpeedLimiter);
}

bool Track::touches(const Bounds& box, int tick) const
{
    // Three boxes from tick 10 cover ticks 10, 11 and 12, but not endTick, 13.
    if (tick < firstTick || tick >= endTick())
        return false;
    const Bounds& own = boxes[tick - firstTick];
    return own.xMin < box.xMax && box.xMin < own.xMax && own.yMin < box.yMax && box.yMin < own.yMax;
}

std::vector<Track> forecast(const VaskTrackerPoursuite& robot, const LevelPoursuite& level)
{
    const auto* bomb = dynamic_cast<const VaskTrackerPoursuite_Explosif*>(&robot);
    const double lastX = bomb ? robot.pParams().distToExplosion : 0;
    const TouchBox& size = robot.kind().touchBox.value();
    const Habit habit = habitOf(robot, level);

    Track own{.robot = robot, .firstTick = level.kit().core.scheduler.tick()};
    Vector2D at{robot.position().x, -robot.altitude()};
    while (at.x > lastX) {
        // Stored before the scrolling, so that the first box belongs to the present tick.
        own.boxes.push_back({at.x - size.width / 2, at.y - size.height, at.x + size.width / 2, at.y - kRobotLegs});
        at.x -= perTick(level.description().speed);
        habit(at);
    }
    std::vector<Track> tracks{own};
    // The loop has left at where the bomb bursts. With 90 boxes from tick 500 its track ends at
    // 590, and the fragments start at 592.
    if (bomb)
        for (const float slope : bomb->fragmentSlopes())
            tracks.push_back(fragmentTrack({at.x, -bomb->kFragmentAltitude}, slope, robot.pParams().scrapSpeed,
                                           own.endTick() + kFragmentDelay));
    return tracks;
}

} // namespace vb
