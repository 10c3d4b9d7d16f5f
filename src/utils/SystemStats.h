#pragma once

#include "platform/display/Group.h"

namespace vb {

class Core;

/// The developer's bar along the bottom of the screen: frames and ticks a second, their cost, and texture memory.
class SystemStats : public Group {
public:
    SystemStats(Display& display, Core& core);

private:
    struct Period {
        double start = 0;
        int startTick = 0;
        int frames = 0;
        double totalPerf = 0;
        double largestPerf = 0;
        std::size_t largestTextureBytes = 0;
    };

    void countFrame();
    void report();
    void startPeriod();

    Core& m_core;
    Text* m_rates;
    Text* m_memory;
    Period m_period;
    int m_warningReportsLeft = 0;
};

} // namespace vb
