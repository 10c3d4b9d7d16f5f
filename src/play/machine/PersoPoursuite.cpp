#include "play/machine/PersoPoursuite.h"

#include "internal_data/descriptions/GameConfig.h"
#include "play/Course.h"
#include "play/Playfield.h"
#include "play/action/GotoAction.h"
#include "play/action/JumpActions.h"
#include "play/action/PursuitActions.h"
#include "play/action/PursuitPriority.h"
#include "play/action/TauntAction.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/VaskTrackerPoursuite.h"

namespace vb {
namespace {

constexpr float kEntryX = -100;
constexpr double kSpeed = 300;
/// Nothing can hurt a runner that was just hit: it stays solid and flashes pale, on and off, a sign that is plainly
/// not a second runner seen through the first.
constexpr Color kFlash{255, 255, 255};
constexpr float kFlashOpacity = 0.5F;
constexpr int kFlashTicks = 3;

/// The runner's own shape in the flash's colour, over itself.
class Flash : public DrawnOver {
public:
    void drawOver(Group& figure, DrawList& quads, const Transform& toPicture) override
    {
        if (figure.drawShape(quads, toPicture, kFlashOpacity))
            quads.back().tint = kFlash;
    }
};
/// Between the stomp's word and the runner.
constexpr float kWordGap = 20;

} // namespace

PersoPoursuite::PersoPoursuite(Course& course, CreatureId id)
    : PursuitFigure(course, course.field().kinds.runner(id), kEntryX, Faction::Creatures), m_id(id)
{
    spd_value = kSpeed;
    noSound = true;
}

void PersoPoursuite::enter(std::function<void()> onTaunted)
{
    addAction<GotoAction>(PursuitPriority::kEnter, place());
    addAction<EnablePursuitPhysicAction>(PursuitPriority::kTakeBody);
    addAction<TauntAction>(PursuitPriority::kTaunt, std::move(onTaunted));
}

void PersoPoursuite::jump()
{
    if (jumpEnCours)
        return;
    const GameConfig& config = course().config();
    leap({config.sautInitial, config.sautBoost, config.hauteurSaut});
    addAction<pRunAction>(PursuitPriority::kRunOn);
}

void PersoPoursuite::releaseJump()
{
    if (isDoing<pJumpAction>())
        action()->complete();
}

void PersoPoursuite::receiveAtk(const Hit& /*hit*/)
{
    if (!invincible)
        stumble();
}

void PersoPoursuite::tick()
{
    if (!invincible)
        return;
    if (++m_invincibleTicks == invincibleDuration)
        return setInvicibility(false);
    flash(m_invincibleTicks / kFlashTicks % 2 == 0);
}

void PersoPoursuite::flash(bool on)
{
    anim().drawnOver = on ? std::make_unique<Flash>() : nullptr;
}

void PersoPoursuite::collision(CollisionPhase phase, int selfElement, PhysicsBody& other)
{
    auto* robot = dynamic_cast<VaskTrackerPoursuite*>(&other);
    if (phase != CollisionPhase::Began || invincible || !robot || !robot->isAlive())
        return;
    if (selfElement == Element::kMark)
        return stumble();
    robot->squash();
    gainBonusXP();
    scheduler().callLater(*this, 1, [this] { gainGround(); });
}

// The runner bounces up from the stomp and on to the place it earns, so the word stays behind, ahead of where she
// will be, at the height of her head and low enough to rise clear of the HUD.
void PersoPoursuite::gainBonusXP()
{
    const float toPlay = 1 / field().gameLayer.xScale;
    const float reach = anim().contentBounds().xMax * toPlay - position().x;
    const float nextPlace = posVb.at(std::min(m_indexPosVB + 1, static_cast<int>(posVb.size())) - 1);
    const Vector2D at{nextPlace + reach + kWordGap + kTextHalfWidth,
                      std::max(position().y - kind().maxHeight, course().skyline() + kTextReach)};
    floatText(field().texts.getString("effect_bonusXP"), field().gameLayer, at);
}

Vector2D PersoPoursuite::place() const
{
    return {posVb.at(m_indexPosVB - 1), static_cast<float>(course().config().plancher)};
}

void PersoPoursuite::stumble()
{
    setInvicibility(true);
    field().audio.playSFX("sfx/pursuit_hit");
    scheduler().callLater(*this, 1, [this] { looseGround(); });
}

void PersoPoursuite::gainGround()
{
    ++m_nmbHits;
    addAction<pRebondAction>(PursuitPriority::kRebound);
    addAction<pJumpDownAction>(PursuitPriority::kFall);
    if (m_indexPosVB < std::ssize(posVb))
        ++m_indexPosVB;
    // Each rebound of a chain drops the move that the one before it had earned.
    if (position().x < place().x - 1)
        addAction<GotoAction>(PursuitPriority::kOnGround, place());
    addAction<pRunAction>(PursuitPriority::kRunOn);
}

void PersoPoursuite::looseGround()
{
    if (m_indexPosVB == 1)
        return addAction<VBbeingCatchAction>(PursuitPriority::kOnGround);
    --m_indexPosVB;
    addAction<LooseGroundAction>(PursuitPriority::kSetback, place().x);
    addAction<pRunAction>(PursuitPriority::kRunOn);
}

void PersoPoursuite::setInvicibility(bool on)
{
    invincible = on;
    m_invincibleTicks = 0;
    flash(on);
}

} // namespace vb
