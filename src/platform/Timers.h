#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"

namespace vb {

/// Calls delayed in real time, which go on while play is paused.
class Timers {
public:
    explicit Timers(const Clock& clock) : m_clock(clock) {}

    Ticket after(const Owner& owner, double milliseconds, std::function<void()> call);
    Ticket every(const Owner& owner, double milliseconds, std::function<void()> call);

    void update() { m_timers.trigger(); }

private:
    bool hasCome(double time) const { return m_clock.now() + kTimeTolerance >= time; }

    const Clock& m_clock;
    EventDispatcher<> m_timers;
};

} // namespace vb
