/*
 * Keeps a machine standing when nothing else is queued. A living fighter also looks for work on
 * each tick, and without a target it reacts at once to somebody entering its range.
 */
#include "play/action/IdleAction.h"

#include "play/machine/Personnage.h"

namespace vb {

// Null for a machine that is no fighter, which then merely stands.
IdleAction::IdleAction(ActionMachine& machine) : ActionOf(machine), m_fighter(dynamic_cast<Personnage*>(&machine)) {}

void IdleAction::collisionChange(CollisionPhase phase, Personnage& other)
{
    if (phase == CollisionPhase::Began && isFighter() && !m_fighter->target())
        m_fighter->tryMove(other);
}

void IdleAction::onResume()
{
    if (m_machine.isAlive() && !m_machine.isPlaying(m_machine.animList().idle))
        m_machine.standStill();
}

void IdleAction::tick()
{
    if (!isFighter())
        return;
    // A target chosen while it was busy with another is still to be dealt with.
    if (Personnage* target = m_fighter->target(); target && target->isAlive())
        return m_fighter->resumeFight(target);
    // The old target is dead or gone, and is dropped before another is sought.
    m_fighter->dropTarget();
    m_fighter->determineNewTarget();
}

bool IdleAction::isFighter() const
{
    return m_fighter && m_fighter->isAlive();
}

} // namespace vb
