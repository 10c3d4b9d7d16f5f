/*
 * Takes an action through its states: begin() serves both a first start and the return after a
 * pause, so onBegin() runs once while onResume() runs every time.
 */
#include "play/action/Action.h"

#include "play/machine/ActionMachine.h"
#include "utils/Scheduler.h"

namespace vb {

void Action::complete()
{
    if (m_state == State::Begun || m_state == State::Running)
        m_owner.actionComplete();
}

void Action::begin()
{
    if (m_state == State::Waiting) {
        m_state = State::Begun;
        onBegin();
    }
    // onBegin() may have completed this action or let another take its place, and then it must not
    // start ticking.
    if (m_state == State::Running || m_owner.action() != this)
        return;
    m_state = State::Running;
    onResume();
    // onResume() may complete it too.
    if (m_state == State::Running)
        m_ticking = m_owner.scheduler().add(*this, [this] { tick(); });
}

void Action::pause()
{
    if (m_state != State::Begun && m_state != State::Running)
        return;
    m_state = State::Paused;
    m_ticking.cancel();
    onPause();
}

void Action::terminate(bool forced)
{
    m_state = State::Terminated;
    if (forced)
        onForcedTerminate();
    else
        onTerminate();
}

} // namespace vb
