#pragma once

#include "platform/Lifetime.h"

namespace vb {

class Log;
class Scheduler;

/// The wait before a creature can use its defence again, in ticks.
class CooldownRatio : private Owner {
public:
    CooldownRatio(Scheduler& scheduler, Log& log, double seconds);

    double timeTotal() const { return m_timeTotal; }
    double timeLeft() const { return m_timeLeft; }

private:
    const double m_timeTotal;
    double m_timeLeft;
};

} // namespace vb
