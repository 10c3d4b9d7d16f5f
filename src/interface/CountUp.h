#pragma once

#include "platform/Lifetime.h"

#include <functional>

namespace vb {

class Scheduler;

/// Rolls a number towards its target, a whole step each tick, so that the player sees a gain or a loss happen.
class CountUp {
public:
    using Writer = std::function<void(int shown)>;

    /// To be a member of `owner`, with which the count ends.
    CountUp(const Owner& owner, Scheduler& scheduler, Writer write)
        : m_owner(owner), m_scheduler(scheduler), m_write(std::move(write))
    {
    }

    /// Shows the number at once. A count under way is dropped, with its `onDone`.
    void set(int number);

    /// Counts on from the last target, arriving within `mostTicks`.
    void add(int amount, int mostTicks, std::function<void()> onDone = {});

private:
    const Owner& m_owner;
    Scheduler& m_scheduler;
    Writer m_write;
    int m_shown = 0;
    int m_target = 0;
    Ticket m_counting;
};

} // namespace vb
