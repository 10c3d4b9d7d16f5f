#pragma once

#include "play/machine/ActionMachine.h"
#include "utils/Scheduler.h"

namespace vb {

/// Does nothing for some ticks, not counting those for which it is paused.
template <class M = ActionMachine>
class WaitAction : public ActionOf<M> {
public:
    WaitAction(M& machine, double duree) : ActionOf<M>(machine), m_ticksLeft(duree) {}

protected:
    void onResume() override
    {
        m_since = scheduler().tick();
        m_end = scheduler().callLater(*this, m_ticksLeft, [this] { this->complete(); });
    }

    void onPause() override
    {
        m_end.cancel();
        m_ticksLeft -= scheduler().tick() - m_since;
    }

private:
    Scheduler& scheduler() const { return this->m_machine.scheduler(); }

    double m_ticksLeft;
    int m_since = 0;
    Ticket m_end;
};

} // namespace vb
