/*
 * Each tick heads for where the target is now, until it is in range or lost. A lost target ends
 * the walk without an attack.
 */
#include "play/action/FollowAction.h"

namespace vb {

void FollowAction::collisionChange(CollisionPhase phase, Personnage& other)
{
    // The fighter's current target counts here, which need not be the one being followed.
    if (phase == CollisionPhase::Began && &other == m_machine.target())
        attack(other);
}

void FollowAction::onResume()
{
    if (hasLostTarget())
        complete();
    else if (!m_machine.isPlaying(m_machine.animList().walk))
        m_machine.startWalking();
}

void FollowAction::tick()
{
    if (hasLostTarget())
        return complete();
    if (m_machine.isInRange(*m_target))
        return attack(*m_target);
    m_machine.face(m_target->position());
    m_machine.stepTowards(m_target->position());
}

void FollowAction::attack(Personnage& other)
{
    m_machine.tryMove(other);
    complete();
}

} // namespace vb
