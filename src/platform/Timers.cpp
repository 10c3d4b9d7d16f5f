/*
 * Each timer is a callback bound to m_timers that compares the clock with its due time at each
 * update.
 */
#include "platform/Timers.h"

namespace vb {

Ticket Timers::after(const Owner& owner, double milliseconds, std::function<void()> call)
{
    // Shared, because the callback needs the ticket that bind returns only afterwards.
    const auto ticket = std::make_shared<Ticket>();
    return *ticket = m_timers.bind(owner, [this, ticket, due = m_clock.now() + milliseconds, call = std::move(call)] {
        if (!hasCome(due))
            return;
        ticket->cancel();
        call();
    });
}

Ticket Timers::every(const Owner& owner, double milliseconds, std::function<void()> call)
{
    return m_timers.bind(owner, [this, milliseconds, last = m_clock.now(), call = std::move(call)]() mutable {
        if (!hasCome(last + milliseconds))
            return;
        // Counts on from the actual call, so late ones do not bunch up: every 100 ms, a call at
        // 130 puts the next at 230.
        last = m_clock.now();
        call();
    });
}

} // namespace vb
