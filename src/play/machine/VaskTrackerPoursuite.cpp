/*
 * Builds the robots of a pursuit and moves them with the scrolling course. A scroll calls
 * avance(), which shifts the sprite and removes the robot once it is well past the left edge. The
 * variants add to this: one leaps on a timer, one patrols beside a point that scrolls along, and
 * one blinks and bursts into projectiles as it nears the left. The leap and the fuse run in
 * tick(), while the patrol steps with the scroll.
 */
#include "play/machine/VaskTrackerPoursuite.h"

#include "play/Course.h"
#include "play/Playfield.h"
#include "play/action/PursuitActions.h"
#include "play/action/PursuitPriority.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/Projectile.h"

namespace vb {
namespace {

constexpr float kGoneX = -100;
constexpr float kLeft = -1;
constexpr float kRight = 1;

constexpr double kUnitsPerShownTick = 100;
constexpr int kDimmedTicks = 3;

} // namespace

VaskTrackerPoursuite& VaskTrackerPoursuite::spawn(Course& course, PursuitRobot kind, const PursuitParams& pParams)
{
    MachineManager& machines = course.field().machines;
    switch (kind) {
    case PursuitRobot::Jumper:
        return machines.add<VaskTrackerPoursuite_Jumper>(course, kind, pParams);
    case PursuitRobot::Runner:
        return machines.add<VaskTrackerPoursuite_Runner>(course, kind, pParams);
    case PursuitRobot::Explosif:
        return machines.add<VaskTrackerPoursuite_Explosif>(course, kind, pParams);
    case PursuitRobot::Plain:
        break;
    }
    return machines.add<VaskTrackerPoursuite>(course, kind, pParams);
}

VaskTrackerPoursuite::VaskTrackerPoursuite(Course& course, PursuitRobot kind, const PursuitParams& pParams)
    : PursuitFigure(course, course.field().kinds.pursuitRobot(kind), kSpawnX, Faction::Robots), m_pParams(pParams)
{
    sprite().toBack();
    setFacing(kLeft);
    createVTPursuitPhysicBody();
    // The call is virtual, so a derived class's avance() runs on later scrolls although the
    // binding is made in the base constructor.
    course.onScroll().bind(*this, [this](float distance) { avance(distance); });
}

void VaskTrackerPoursuite::squash()
{
    addAction<VtpDieAction>(PursuitPriority::kStomped, animList().lose);
}

void VaskTrackerPoursuite::pause()
{
    PursuitFigure::pause();
    m_tickActif = false;
}

void VaskTrackerPoursuite::resume()
{
    m_tickActif = true;
    PursuitFigure::resume();
}

void VaskTrackerPoursuite::avance(float distance)
{
    sprite().x -= distance;
    if (sprite().x >= kGoneX)
        return;
    // Or its death, ending in this very frame, would remove it a second time.
    pause();
    remove();
}

void VaskTrackerPoursuite_Jumper::tick()
{
    // The count stands still during a jump, so the delay leaves out the time in the air. A
    // delaySaut of 2 takes 2 times frame_per_tick ticks.
    if (jumpEnCours || !isActive() || ++m_tickCounter < pParams().delaySaut * Scheduler::frame_per_tick)
        return;
    m_tickCounter = 0;
    leap({pParams().initial, pParams().boost, pParams().hauteur});
}

VaskTrackerPoursuite_Runner::VaskTrackerPoursuite_Runner(Course& course, PursuitRobot kind,
                                                         const PursuitParams& pParams)
    : VaskTrackerPoursuite(course, kind, pParams)
{
    playAnim(animList().walk);
}

void VaskTrackerPoursuite_Runner::avance(float distance)
{
    // The right end of the patrol moves with the ground, or the robot would drift off its beat.
    m_originX -= distance;
    VaskTrackerPoursuite::avance(distance);
    // This is checked after the base call, which may have paused and removed the robot.
    if (isActive())
        patrol();
}

void VaskTrackerPoursuite_Runner::patrol()
{
    float& x = sprite().x;
    x += facing() * static_cast<float>(pParams().speed / Scheduler::frame_per_tick);
    // With an origin of 500 and a distance of 80, it turns left at 500 and turns back below 420,
    // provided vbCourant() is to its left; otherwise it walks on.
    if (x >= m_originX)
        setFacing(kLeft);
    else if (m_originX - x > pParams().distance && course().vbCourant().position().x < x)
        setFacing(kRight);
}

std::array<float, 3> VaskTrackerPoursuite_Explosif::fragmentSlopes() const
{
    const auto slope = [this](int side) {
        // An angle of 45 with a dispersion of 15 gives 30, 45 and 60 degrees, so slopes of about
        // 0.58, 1 and 1.73.
        const double degrees = pParams().scrapAngle + side * pParams().scrapDispersion;
        return static_cast<float>(std::abs(std::tan(degrees / kDegreesPerRadian)));
    };
    return {slope(-1), slope(0), slope(1)};
}

// A stomp does not put out the fuse.
void VaskTrackerPoursuite_Explosif::tick()
{
    if (m_exploded)
        return;
    // The fuse is the distance left to go: at x 550 with distToExplosion 200 it is 350, which the
    // blinker gets as 4 ticks. The number falls as the robot comes nearer.
    const double fuse = position().x - pParams().distToExplosion;
    m_blinker.tick(sprite(), static_cast<int>(std::ceil(fuse / kUnitsPerShownTick)), kDimmedTicks);
    if (fuse <= 0)
        explode();
}

void VaskTrackerPoursuite_Explosif::explode()
{
    // From here on tick() returns at once, so there is no second burst.
    m_exploded = true;
    // The blinker may have left the sprite dimmed.
    sprite().alpha = 1;
    setFacing(kRight); // The burst is drawn flying to the left.
    addAction<VtpDieAction>(PursuitPriority::kExploded, animList().explose);
    field().audio.playSFX("sfx/scrapExplosion");

    const Vector2D from = position() - Vector2D{0, kFragmentAltitude};
    const auto fragments = MachineFactory::explodingVTProj(static_cast<float>(pParams().scrapSpeed));
    const auto slopes = fragmentSlopes();
    // There must be no more fragments than the three slopes.
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        // The end point lies past the left edge, as high as the slope takes it: from x 200 the run
        // is 300, so a slope of 1 ends 300 higher.
        const Vector2D to{kGoneX, from.y - slopes[i] * std::abs(from.x - kGoneX)};
        // The projectile keeps its own copy of the entry, so the local list may go. Naming this
        // robot as the attacker keeps the fragments from hitting it.
        field().machines.add<Projectile>(field(), fragments[i], from, Hit{.attacker = this}, Aim{.point = to});
    }
}

} // namespace vb
