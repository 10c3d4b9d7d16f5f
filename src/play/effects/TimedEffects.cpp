/*
 * Gives the lasting effects their particular behaviour through the hooks that TimedEffect calls.
 * What onStart() changes on the target, onEnd() takes back, and it may find the target already
 * dead. Drain has nothing to take back and works through a chain of scheduled calls.
 */
#include "play/effects/TimedEffects.h"

#include "play/action/Interrupts.h"
#include "play/machine/Personnage.h"
#include "utils/Scheduler.h"

#include <fmt/core.h>

namespace vb {

Confuse::Confuse(Personnage& target, const EffectRecord& record)
    : TimedEffect(target, record, {Mark::Confuse}), m_fighter(target)
{
}

void Confuse::onStart()
{
    m_fighter.becomeConfused();
}

void Confuse::onEnd()
{
    if (m_fighter.isAlive())
        m_fighter.comeToSenses();
}

Def_up::Def_up(Attackable& target, const EffectRecord& record)
    : TimedEffect(target, record, {Mark::ShieldOL, Mark::ShieldUL})
{
}

void Def_up::onStart()
{
    // The cooldown runs from the moment the shield goes up, not from its end.
    if (record().cooldown_duration)
        m_target.startDefenceCooldown(*record().cooldown_duration);
}

Drain::Drain(Attackable& target, const EffectRecord& record) : TimedEffect(target, record, {Mark::Loselife}) {}

void Drain::bookDrain()
{
    // effect_rate is the number of seconds between two drains, so a larger value drains more
    // slowly. The interval is never below one tick.
    const double interval = std::max(record().effect_rate * Scheduler::frame_per_tick, 1.0);
    m_target.scheduler().callLater(*this, interval, [this] {
        m_target.loseHp(record().effect_value);
        // Booking the next drain from here makes the chain. The first loss comes one interval
        // after the start, not at once.
        bookDrain();
    });
}

Haste::Haste(Attackable& target, const EffectRecord& record) : TimedEffect(target, record, {}) {}

void Haste::onStart()
{
    // Computed from the kind's own animSpeed, not from the current speed, so an earlier change of
    // pace does not multiply into it.
    m_target.anim().speed = m_target.kind().animSpeed * record().effect_value;
    if (record().cooldown_duration)
        m_target.startDefenceCooldown(*record().cooldown_duration);
}

void Haste::onEnd()
{
    m_target.anim().speed = m_target.clipSpeed();
    m_target.print(fmt::format("Haste effect VANISHED => {}", m_target.spd()));
}

Slow::Slow(Attackable& target, const EffectRecord& record) : TimedEffect(target, record, {Mark::SlowOL, Mark::SlowUL})
{
}

void Slow::keepPace()
{
    m_target.anim().speed = m_target.clipSpeed();
}

Stun::Stun(Attackable& target, const EffectRecord& record) : TimedEffect(target, record, {Mark::StunOL, Mark::StunUL})
{
}

void Stun::onStart()
{
    m_hold = m_target.interrupt<StunAction>(Priority::kInterrupt);
}

void Stun::onEnd()
{
    // The action may be gone before the effect ends, so the handle is tested before it is
    // dereferenced.
    if (m_hold && m_target.isAlive())
        m_target.dismiss(*m_hold);
}

} // namespace vb
