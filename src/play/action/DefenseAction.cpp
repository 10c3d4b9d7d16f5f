#include "play/action/DefenseAction.h"

#include "play/Arena.h"
#include "play/Playfield.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/Projectile.h"

#include <utility>

namespace vb {
namespace {

/// The one defence that acts on the robots. Nothing harms Ooble while it babbles.
constexpr AbilityId kGibberish = AbilityId::defence(CreatureId::Ooble, 1);

} // namespace

void DefenseAction::onBegin()
{
    m_target = m_machine.target();
    m_machine.stopWalkSound();
    m_machine.arena().defenceBegan(defence());
    m_machine.scheduler().callLater(*this, m_machine.ticksFor(m_machine.defSFXDelay().value_or(0)),
                                    [this] { m_machine.field().audio.playSFX(sound()); });
}

void DefenseAction::onResume()
{
    if (m_defActive)
        return complete();
    setUntouchable(defence() == kGibberish);
    m_machine.playAnim(*this, defence().clipBase() + "_begin", {.onComplete = [this] { takeEffect(); }});
}

// An order given meanwhile is waiting in the queue, and comes before the old fight.
void DefenseAction::onTerminate()
{
    if (m_target && m_machine.nbActions() == 0)
        m_machine.resumeFight(m_target);
}

void DefenseAction::onForcedTerminate()
{
    setUntouchable(false);
    m_machine.field().audio.stopSFX(sound());
}

void DefenseAction::takeEffect()
{
    m_defActive = true;
    setUntouchable(false);
    if (defence() == kGibberish)
        speakGibberish();
    else
        m_machine.receiveEffect({.effect = m_machine.data().def});
    m_machine.arena().defenceTookEffect();
    m_machine.playAnim(*this, defence().clipBase() + "_end", {.onComplete = [this] { complete(); }});
}

void DefenseAction::speakGibberish()
{
    const AbilityStats& def = m_machine.data().def;
    Playfield& field = m_machine.field();
    field.machines.add<Projectile>(field, MachineFactory::proj_charabia(), m_machine.position(), Hit{.effect = def});
    if (def.cooldown_duration)
        m_machine.startDefenceCooldown(*def.cooldown_duration);
}

/// Takes back only what it gave: a celebration makes creatures invincible too.
void DefenseAction::setUntouchable(bool on)
{
    if (std::exchange(m_isUntouchable, on) != on)
        m_machine.invincible = on;
}

} // namespace vb
