#pragma once

#include "play/machine/ActionMachine.h"
#include "utils/Scheduler.h"

namespace vb {

/// A moment's pose on arrival. `onTaunted` is called when its time is up, even if another action has taken over.
class TauntAction : public ActionOf<ActionMachine> {
public:
    TauntAction(ActionMachine& machine, std::function<void()> onTaunted)
        : ActionOf(machine), m_onTaunted(std::move(onTaunted))
    {
    }

private:
    void onBegin() override
    {
        constexpr int kTicks = 10;
        m_machine.standStill();
        m_machine.scheduler().callLater(m_machine, kTicks, [action = Handle<Action>(this), onTaunted = m_onTaunted] {
            if (action)
                action->complete();
            onTaunted();
        });
    }

    std::function<void()> m_onTaunted;
};

} // namespace vb
