#include "play/action/GotoAction.h"

#include "play/machine/ActionMachine.h"

namespace vb {

void GotoAction::onBegin()
{
    m_machine.startWalking();
}

void GotoAction::onResume()
{
    if (!m_gait.noTurn)
        m_machine.face(m_target);
    // Whatever stopped the walk may have stopped its sound: the two start again together.
    if (!m_machine.isPlaying(m_machine.animList().walk))
        m_machine.startWalking();
}

void GotoAction::tick()
{
    if (m_machine.stepTowards(m_target, m_gait.boost))
        arrive();
}

void GotoAction::onTerminate()
{
    m_machine.determineNewTarget();
}

} // namespace vb
