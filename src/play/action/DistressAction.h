#pragma once

#include "play/machine/Blinker.h"
#include "play/machine/VaskBimble.h"

namespace vb {

/// A creature falls, lies blinking for a while, and is then out of sight for the rest of the level.
class DistressAction : public ActionOf<VaskBimble> {
public:
    using ActionOf::ActionOf;

private:
    void onBegin() override;
    void tick() override;
    void onTerminate() override { m_machine.sprite().isVisible = false; }
    void lieDown();

    std::optional<int> m_ticksLeft; ///< From when it lies on the ground.
    Blinker m_blinker;
};

} // namespace vb
