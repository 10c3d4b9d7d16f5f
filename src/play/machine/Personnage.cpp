/*
 * Runs the fight of one combatant. Contacts with its range keep two crowds, opponents and friends,
 * which isInRange and nearestOpponent read. An order to go for someone ends in tryMove when the
 * other is in range, and in a FollowAction when it is not. tryMove attacks once the tick in
 * m_cooldown has come, and createProjectile sets that tick anew with each shot.
 */
#include "play/machine/Personnage.h"

#include "play/Arena.h"
#include "play/Playfield.h"
#include "play/Rounding.h"
#include "play/action/AttackAction.h"
#include "play/action/CooldownAction.h"
#include "play/action/FollowAction.h"
#include "play/action/GotoAction.h"
#include "play/action/RandomTargetActions.h"
#include "play/machine/Projectile.h"
#include "utils/Scheduler.h"

namespace vb {
namespace {

// The ground is seen at a slant, so a range is this much wider than it is deep.
constexpr float kForeshortening = 2.3F;

bool contains(const std::vector<Handle<Personnage>>& crowd, const Personnage& fighter)
{
    return std::find(crowd.begin(), crowd.end(), &fighter) != crowd.end();
}

// Expired handles go too, so a crowd sheds machines that have left play whenever it changes.
void takeOut(std::vector<Handle<Personnage>>& crowd, const Personnage& fighter)
{
    std::erase_if(crowd, [&](const auto& each) { return !each || each == &fighter; });
}

} // namespace

Personnage::Personnage(Arena& arena, const FactoryEntry& kind, Vector2D at, Faction faction, const FighterData& data)
    : Attackable(arena.field(), kind, at, faction), m_arena(arena)
{
    setStatistics(data);
}

double Personnage::str() const
{
    const auto weakness = effects().valueOf(EffectType::Weaken);
    return weakness ? roundDown(m_strValue * *weakness) : m_strValue;
}

bool Personnage::isInRange(const Personnage& other) const
{
    return contains(m_stackTargets, other) || (mindsFriends() && contains(m_stackFriendly, other));
}

void Personnage::takeFightingBody()
{
    // A reach of 230 gives an octagon with a radius of 230 across and 230 / 2.3 = 100 in depth.
    const auto reach = static_cast<float>(m_atk.zone_attack_size);
    createPhysicBody(createCircleShape({reach, reach / kForeshortening}), kind().repulseBox);
    enableControls();
    m_hasEntered = true;
}

void Personnage::gotoTarget(Personnage& other)
{
    if (!isAlive())
        return print("ERROR : Personnage:gotoTarget(); target is nil, not of type 'PhysicsBody' or personnage is dead");
    m_target = other;
    if (isInRange(other))
        tryMove(other);
    else
        addAction<FollowAction>(Priority::kOrder, other);
}

void Personnage::gotoPoint(Vector2D point)
{
    if (!isAlive())
        return print("ERROR : Personnage:gotoPoint(); Wrong coordinates or personnage is dead");
    dropTarget();
    addAction<GotoAction>(Priority::kOrder, point);
}

void Personnage::tryMove(Personnage& other)
{
    if (!other.isAlive()) {
        giveUp();
        return determineNewTarget();
    }
    // An existing target stays, even when the move is made on someone else.
    if (!m_target)
        m_target = other;
    const int ticksLeft = m_cooldown - scheduler().tick();
    // With m_cooldown at 130 and the tick at 100, 30 ticks are left and just the cooldown is
    // queued; at tick 135 the attack, its end and a cooldown of max(-5, 1) = 1 are queued.
    if (ticksLeft <= 0) {
        addAction<AttackAction>(Priority::kOrder, other);
        addAction<AttackEndAction>(Priority::kAttackEnd, other);
    }
    addAction<CooldownAction>(Priority::kFight, std::max(ticksLeft, 1), other);
}

void Personnage::determineNewTarget()
{
    // tryMove turns back here for a dead opponent, but nearestOpponent returns only living ones,
    // so the two do not loop.
    if (Personnage* nearest = nearestOpponent())
        tryMove(*nearest);
}

void Personnage::resumeFight(Handle<Personnage> other)
{
    if (other && isInRange(*other))
        tryMove(*other);
    else
        addAction<FollowAction>(Priority::kFight, std::move(other));
}

void Personnage::createProjectile(Personnage& other)
{
    // Without Slow the factor is 2 - 1 = 1; a value of 0.6 makes it 1.4 and the pause longer.
    const double slowness = 2 - effects().valueOf(EffectType::Slow).value_or(1);
    const double hurry = 1 + effects().valueOf(EffectType::Haste).value_or(0);
    const double ticks = roundUp(m_atk.rate * slowness * hurry * Scheduler::frame_per_tick);
    m_cooldown = scheduler().tick() + static_cast<int>(ticks);
    field().machines.add<Projectile>(field(), shot(), position(), Hit{*this, str(), m_atk}, Aim{.target = other});
}

void Personnage::becomeConfused()
{
    addAction<ConfuseAction>(Priority::kOrder);
}

void Personnage::comeToSenses()
{
    dropTarget();
    cleanActionStack(Priority::kCheer);
}

void Personnage::collision(CollisionPhase phase, int selfElement, PhysicsBody& other)
{
    auto* fighter = dynamic_cast<Personnage*>(&other);
    if (selfElement != Element::kReach || !fighter)
        return;
    const bool isFriend = fighter->faction() == faction();
    // A healer's action hears of friends alone, an ordinary fighter's of opponents alone, and that
    // of a confused fighter who is no healer of both. It is told before the crowd changes, so
    // isInRange still gives the old answer during the call.
    if (action() && (isFriend ? mindsFriends() : !isHealer()))
        action()->collisionChange(phase, *fighter);
    Crowd& crowd = isFriend ? m_stackFriendly : m_stackTargets;
    // Taking the fighter out first keeps a repeated start from listing it twice, and is all that
    // the end of a contact needs.
    takeOut(crowd, *fighter);
    if (phase == CollisionPhase::Began)
        crowd.emplace_back(fighter);
}

void Personnage::onDeath()
{
    for (Personnage* fighter : field().machines.list<Personnage>())
        fighter->forget(*this);
    dropTarget();
    m_stackTargets.clear();
    destroyPhysicBody();
    disableControls();
}

void Personnage::setStatistics(const FighterData& data)
{
    m_atk = data.atk;
    m_strValue = data.str_value;
    spd_value = data.spd_value;
    // The share comes from the old values: 50 of 200 becomes 75 of 300.
    setHitPoints(data.hp_value * (hp() / hp_value()), data.hp_value);
}

void Personnage::giveUp()
{
    dropTarget();
    cleanActionStack(Priority::kBelowOrders);
}

Personnage* Personnage::nearestOpponent() const
{
    const auto distanceTo = [this](const Personnage& other) { return (other.position() - position()).length(); };
    Personnage* nearest = nullptr;
    // At equal distances the one listed first wins, as the comparison is strict.
    for (const auto& opponent : m_stackTargets)
        if (opponent && opponent->isAlive() && (!nearest || distanceTo(*opponent) < distanceTo(*nearest)))
            nearest = opponent.get();
    return nearest;
}

void Personnage::forget(const Personnage& fallen)
{
    takeOut(m_stackTargets, fallen);
    if (m_target == &fallen)
        dropTarget();
}

} // namespace vb
