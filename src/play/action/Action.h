#pragma once

#include "platform/Lifetime.h"
#include "play/action/Priority.h"

namespace vb {

class ActionMachine;
class Personnage;
enum class CollisionPhase;

/// One thing that a machine does over time. Whatever it books or plays as their owner ends with it.
class Action : public Owner {
public:
    explicit Action(ActionMachine& machine) : m_owner(machine) {}

    int priority() const { return m_priority; }

    /// Ends it normally; ignored while it is waiting, paused or already over.
    void complete();

    /// Somebody enters or leaves the range of the fighter whose current action this is.
    virtual void collisionChange(CollisionPhase /*phase*/, Personnage& /*other*/) {}

protected:
    virtual void onBegin() {}
    virtual void onResume() {} ///< Right after `onBegin` too.
    virtual void tick() {}
    virtual void onPause() {}
    virtual void onTerminate() {}
    virtual void onForcedTerminate() {} ///< It was dropped, perhaps before it began.

private:
    friend class ActionMachine;

    enum class State { Waiting, Begun, Running, Paused, Terminated };

    void begin();
    void pause();
    void terminate(bool forced);

    ActionMachine& m_owner;
    int m_priority = 0;
    State m_state = State::Waiting;
    Ticket m_ticking;
};

/// The base of the actions of one class of machine.
template <class M>
class ActionOf : public Action {
public:
    using Performer = M;

    explicit ActionOf(M& machine) : Action(machine), m_machine(machine) {}

protected:
    M& m_machine;
};

} // namespace vb
