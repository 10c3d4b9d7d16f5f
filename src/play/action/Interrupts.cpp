#include "play/action/Interrupts.h"

#include "play/machine/Personnage.h"

namespace vb {
namespace {

constexpr int kRepelTicks = 20;

} // namespace

// Feet held still make no steps.
void StunAction::onResume()
{
    m_machine.anim().stop();
    m_machine.stopWalkSound();
}

void StunAction::onTerminate()
{
    if (m_machine.anim().anim() == m_machine.animList().walk)
        m_machine.walkOn();
    else
        m_machine.anim().setPlaying(true);
}

void RepelAction::onBegin()
{
    if (Body* body = m_machine.body())
        body->applyLinearImpulse(m_impulse);
}

void RepelAction::onResume()
{
    m_machine.anim().play(m_machine.animList().hit);
    m_machine.anim().stop();
}

void RepelAction::tick()
{
    if (++m_ticks == kRepelTicks)
        complete();
}

// The push may have taken its target out of range, so an attack under way starts over.
void RepelAction::onTerminate()
{
    m_machine.playAnim(m_machine.animList().idle);
    auto* fighter = dynamic_cast<Personnage*>(&m_machine);
    const Action* next = m_machine.action();
    if (fighter && fighter->target() && next && next->priority() >= Priority::kAttackEnd &&
        next->priority() <= Priority::kOrder) {
        fighter->print("EXCEPTION ATTACK");
        fighter->gotoTarget(*fighter->target());
    }
}

} // namespace vb
