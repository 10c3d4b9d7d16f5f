/*
 * Swaps a level's phases, the old state leaving before the new one is made and entered.
 */
#include "level/Partie.h"

#include "play/MachineManager.h"

namespace vb {

void Partie::setState(StateId state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (auto left = std::move(m_current)) {
        left->leave();
        // Handed over rather than destroyed here, since its own code may have called setState().
        m_machines.bury(std::move(left));
    }
    m_current = m_states(state);
    if (m_current)
        m_current->enter();
}

} // namespace vb
