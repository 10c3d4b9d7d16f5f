/*
 * The wind-up turns to its target and plays a clip, whose end completes the action; onTerminate()
 * then fires the shot. While either half runs, a target that leaves the range queues a walk after
 * it, and one that comes back queues a cooldown. A forced end fires nothing.
 */
#include "play/action/AttackAction.h"

#include "play/Playfield.h"
#include "play/action/CooldownAction.h"
#include "play/action/FollowAction.h"

namespace vb {

void AttackHalf::collisionChange(CollisionPhase phase, Personnage& other)
{
    if (m_target != &other)
        return;
    if (phase == CollisionPhase::Began)
        m_machine.addAction<CooldownAction>(Priority::kFight, m_machine.atk().rate * Scheduler::frame_per_tick, other);
    else
        m_machine.addAction<FollowAction>(Priority::kFight, other);
}

void AttackAction::onBegin()
{
    if (!m_target || !m_target->isAlive()) {
        // Completing leads to onTerminate(), where the cleared target means that no shot is due.
        m_target = nullptr;
        return complete();
    }
    m_machine.face(m_target->position());
    m_machine.stopWalkSound();
    if (const auto delay = m_machine.atkSFXDelay())
        m_machine.scheduler().callLater(*this, m_machine.ticksFor(*delay), [this] { playSound(); });
    playToEnd(m_machine.atkBeginClip(*m_target));
}

void AttackAction::onTerminate()
{
    if (!m_target)
        return;
    // With a delay, the sound was already booked in onBegin().
    if (!m_machine.atkSFXDelay())
        playSound();
    m_machine.createProjectile(*m_target);
}

void AttackAction::onForcedTerminate()
{
    m_machine.field().audio.stopSFX(m_machine.atkSound(), m_machine.soundId);
}

void AttackAction::playSound()
{
    m_machine.field().audio.playSFX(m_machine.atkSound(), {.soundId = m_machine.soundId});
}

} // namespace vb
