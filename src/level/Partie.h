#pragma once

#include "platform/Lifetime.h"

#include <functional>

namespace vb {

class MachineManager;

enum class StateId {
    Starting,
    VBEntry,
    VTEntry,
    Tuto,
    Game,
    Celebration,
    Pursuit,
    Pause,
    WinState,
    LooseState,
    EndSequence,
    Terminated,
};

/// One phase of a level. It is made anew each time that it is entered, and whatever it owns ends when it is left.
class LevelState : public Owner {
public:
    virtual void enter() = 0;
    virtual void leave() {}
};

/// The match: which phase the level is in. A state may change the state from inside its own work.
class Partie {
public:
    /// A mode's states; nothing for one in which nothing happens.
    using States = std::function<std::unique_ptr<LevelState>(StateId)>;

    Partie(MachineManager& machines, States states) : m_machines(machines), m_states(std::move(states)) {}

    StateId state() const { return m_state; }

    /// Does nothing when the match is already in that state.
    void setState(StateId state);

private:
    MachineManager& m_machines;
    States m_states;
    StateId m_state = StateId::Starting;
    std::unique_ptr<LevelState> m_current;
};

} // namespace vb
