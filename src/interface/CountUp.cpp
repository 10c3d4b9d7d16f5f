/*
 * Moves the shown number by one fixed step a tick until it lands exactly on the target.
 */
#include "interface/CountUp.h"

#include "utils/Scheduler.h"

#include <algorithm>

namespace vb {

void CountUp::set(int number)
{
    m_counting.cancel();
    m_shown = m_target = number;
    m_write(m_shown);
}

void CountUp::add(int amount, int mostTicks, std::function<void()> onDone)
{
    set(m_target);
    m_target += amount;
    // Rounded up so as not to arrive late: 100 within 30 ticks gives steps of 4 and takes 25
    // ticks.
    const int step = (std::abs(amount) + mostTicks - 1) / mostTicks;
    m_counting = m_scheduler.add(m_owner, [this, step, onDone = std::move(onDone)] {
        m_shown += std::clamp(m_target - m_shown, -step, step);
        m_write(m_shown);
        if (m_shown != m_target)
            return;
        m_counting.cancel();
        if (onDone)
            onDone();
    });
}

} // namespace vb
