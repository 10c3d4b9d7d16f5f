/*
 * Turns the player's orders into queued actions for a creature and keeps its own copy of its level
 * and abilities. The current attack and defence in m_data pick the shot, the attack clips and the
 * sound delays. Standing down or being confused takes the controls away, and backToFight() or
 * comeToSenses() gives them back.
 */
#include "play/machine/VaskBimble.h"

#include "play/Arena.h"
#include "play/Playfield.h"
#include "play/action/DefenseAction.h"
#include "play/action/DistressAction.h"
#include "play/action/GotoAction.h"
#include "play/action/GotoEatAction.h"
#include "play/factory/MachineFactory.h"

namespace vb {

VaskBimble::VaskBimble(Arena& arena, const VbData& data, Vector2D at)
    : Personnage(arena, arena.field().kinds.creature(data.id).figure, at, Faction::Creatures, data), m_data(data)
{
    showBarOwner(colour());
}

void VaskBimble::levelUp()
{
    m_data = field().gains.creature(id());
    setStatistics(m_data);
}

void VaskBimble::gotoItemSurvie(ItemSurvie& item)
{
    if (!isAlive())
        return;
    dropTarget();
    addAction<GotoEatAction>(Priority::kOrder, item);
}

void VaskBimble::useDefAbility()
{
    // A second request during a defence adds nothing.
    if (isAlive() && !isDoing<DefenseAction>())
        addAction<DefenseAction>(Priority::kDefence);
}

void VaskBimble::startDefenceCooldown(double seconds)
{
    m_cooldownRatio = std::make_unique<CooldownRatio>(scheduler(), field().log, seconds);
}

std::optional<int> VaskBimble::defSFXDelay() const
{
    // Ability numbers start at 1 and the table at 0, so number 2 reads index 1.
    return entry().defSFXDelay.at(m_data.currentDef.number - 1);
}

Color VaskBimble::colour() const
{
    return entry().colour;
}

void VaskBimble::standDown()
{
    disableControls();
    invincible = true;
}

void VaskBimble::backToFight()
{
    cleanActionStack(Priority::kCheer);
    enableControls();
    invincible = false;
}

void VaskBimble::becomeConfused()
{
    disableControls();
    Personnage::becomeConfused();
}

void VaskBimble::comeToSenses()
{
    enableControls();
    Personnage::comeToSenses();
}

const ShotEntry& VaskBimble::shot() const
{
    return field().kinds.shot(m_data.currentAtk);
}

std::string VaskBimble::atkBeginClip(const Personnage& other) const
{
    // Smaller y is higher. With the feet at 400 and an offset of -30 the muzzle is at 370, so a
    // hit point at 350 is aimed at upward.
    const bool aimsUp = other.hitPoint().y < position().y + shot().offset.y;
    // With upwardAttacks at 2, attacks 1 and 2 have the alternative clips and attack 3 does not.
    const bool hasUpwardClips = m_data.currentAtk.number <= entry().upwardAttacks;
    return m_data.currentAtk.clipBase() + (aimsUp && hasUpwardClips ? "alt_begin" : "_begin");
}

std::string VaskBimble::atkEndClip() const
{
    const std::string base = m_data.currentAtk.clipBase();
    // This goes by the clip now playing, so it must be asked before another replaces the begin
    // clip; otherwise the plain ending is chosen.
    return base + (anim().anim() == base + "alt_begin" ? "alt_end" : "_end");
}

std::optional<int> VaskBimble::atkSFXDelay() const
{
    return entry().atkSFXDelay.at(m_data.currentAtk.number - 1);
}

// A walk or a meal that the player ordered stays ordered while a defence, a stun or a push holds it up.
void VaskBimble::onStruckBy(Attackable& attacker)
{
    // An attacker that is no Personnage, or is of its own faction, is not answered, and a target
    // already held is kept.
    auto* robot = dynamic_cast<Personnage*>(&attacker);
    if (!robot || robot->faction() == faction() || target() || isBoundTo<GotoAction>())
        return;
    print("FAILSAFE : ATTACKING ATTACKER");
    gotoTarget(*robot);
}

void VaskBimble::onDeath()
{
    Personnage::onDeath();
    addAction<DistressAction>(Priority::kDeath);
    arena().creatureFell(*this);
}

const CreatureEntry& VaskBimble::entry() const
{
    return field().kinds.creature(id());
}

} // namespace vb
