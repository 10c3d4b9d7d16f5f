#pragma once

#include "play/machine/Machine.h"

namespace vb {

class Log;

/// Owns everything that is in play. Removals wait for `clean`, so that no machine goes while its code may be running.
class MachineManager {
public:
    explicit MachineManager(Log& log) : m_log(log) {}

    template <class T, class... Args>
    T& add(Args&&... args)
    {
        auto machine = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(*m_machines.emplace_back(std::move(machine)));
    }

    void remove(Machine& machine) { m_leaving.emplace_back(machine); }

    /// Ends an action, an effect or a state at once, but keeps its memory until `clean`: it may have ended itself.
    void bury(std::unique_ptr<Owner> ended);

    /// Carries out the removals asked for so far; those that they cause wait for the next call.
    void clean();
    void removeAll();

    /// The machines of a class, oldest first, including those that are about to be removed.
    template <class T = Machine>
    std::vector<T*> list()
    {
        return select<T>();
    }

    template <class T = Machine>
    std::vector<const T*> list() const
    {
        return select<const T>();
    }

    template <class T>
    std::vector<T*> listAlive()
    {
        auto found = list<T>();
        std::erase_if(found, [](const T* machine) { return !machine->isAlive(); });
        return found;
    }

private:
    template <class T>
    std::vector<T*> select() const
    {
        std::vector<T*> found;
        for (const auto& machine : m_machines)
            if (auto* match = dynamic_cast<T*>(machine.get()))
                found.push_back(match);
        return found;
    }

    void tearDown(Machine& machine);

    Log& m_log;
    std::vector<std::unique_ptr<Machine>> m_machines;
    std::vector<Handle<Machine>> m_leaving;
    std::vector<std::unique_ptr<Owner>> m_buried;
};

} // namespace vb
