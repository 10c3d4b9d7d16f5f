#pragma once

#include "platform/display/DisplayObject.h"

namespace vb {

/// The warning that something is about to end: shown for some ticks, dimmed for some ticks, and so on.
class Blinker {
public:
    void tick(DisplayObject& object, int shownTicks = 3, int dimmedTicks = 6)
    {
        constexpr float kDimmed = 0.3F;
        const bool isShown = object.alpha == 1;
        if (++m_ticks < (isShown ? shownTicks : dimmedTicks))
            return;
        object.alpha = isShown ? kDimmed : 1;
        m_ticks = 0;
    }

private:
    int m_ticks = 0;
};

} // namespace vb
