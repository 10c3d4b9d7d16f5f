/*
 * Tears machines down and frees ended owners at moments the caller picks.
 */
#include "play/MachineManager.h"

#include "platform/Log.h"

#include <utility>

namespace vb {

void MachineManager::bury(std::unique_ptr<Owner> ended)
{
    ended->retire();
    m_buried.push_back(std::move(ended));
}

void MachineManager::clean()
{
    // The list is swapped out first, so a removal requested during teardown lands in a fresh one
    // instead of disturbing this loop.
    for (const Handle<Machine>& machine : std::exchange(m_leaving, {})) {
        if (machine)
            tearDown(*machine);
        else
            m_log.print("ERROR : removeNow(); machine not found or not active");
    }
    m_buried.clear();
}

void MachineManager::removeAll()
{
    clean();
    while (!m_machines.empty())
        tearDown(*m_machines.front());
    m_leaving.clear();
    m_buried.clear();
}

void MachineManager::tearDown(Machine& machine)
{
    machine.desactive();
    // Searched only after `desactive`, which may itself have changed the list.
    std::erase_if(m_machines, [&](const auto& each) { return each.get() == &machine; });
}

} // namespace vb
