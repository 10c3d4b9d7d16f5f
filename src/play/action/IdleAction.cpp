#include "play/action/IdleAction.h"

#include "play/machine/Personnage.h"

namespace vb {

IdleAction::IdleAction(ActionMachine& machine) : ActionOf(machine), m_fighter(dynamic_cast<Personnage*>(&machine)) {}

void IdleAction::collisionChange(CollisionPhase phase, Personnage& other)
{
    if (phase == CollisionPhase::Began && isFreeToFight())
        m_fighter->tryMove(other);
}

void IdleAction::onResume()
{
    if (m_machine.isAlive() && !m_machine.isPlaying(m_machine.animList().idle))
        m_machine.standStill();
}

void IdleAction::tick()
{
    if (isFreeToFight())
        m_fighter->determineNewTarget();
}

bool IdleAction::isFreeToFight() const
{
    return m_fighter && m_fighter->isAlive() && !m_fighter->target();
}

} // namespace vb
