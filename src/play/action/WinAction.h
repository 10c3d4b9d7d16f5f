/*
 * Silences the walking sound, plays the machine's idle clip through, and calls an optional
 * callback when the action terminates.
 */
#pragma once

#include "play/action/ClipAction.h"
#include "play/machine/ActionMachine.h"

namespace vb {

/// Stands proudly for one pass of the idle clip.
class WinAction : public ClipAction<ActionMachine> {
public:
    explicit WinAction(ActionMachine& machine, std::function<void()> onCelebrated = {})
        : ClipAction(machine), m_onCelebrated(std::move(onCelebrated))
    {
    }

private:
    void onBegin() override
    {
        m_machine.stopWalkSound();
        playToEnd(std::string(m_machine.animList().idle));
    }

    void onTerminate() override
    {
        // The callback is empty by default, and calling an empty std::function throws.
        if (m_onCelebrated)
            m_onCelebrated();
    }

    std::function<void()> m_onCelebrated;
};

} // namespace vb
