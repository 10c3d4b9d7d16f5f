/*
 * Counts a wait down by one per scheduler call, from the seconds converted to ticks, then logs its
 * end.
 */
#include "play/effects/CooldownRatio.h"

#include "platform/Log.h"
#include "utils/Scheduler.h"

namespace vb {

CooldownRatio::CooldownRatio(Scheduler& scheduler, Log& log, double seconds)
    : m_timeTotal(seconds * Scheduler::frame_per_tick), m_timeLeft(m_timeTotal)
{
    scheduler.add(*this, [this, &log] {
        // The clamp stops a fractional wait at zero: 1.5, 0.5, 0.
        m_timeLeft = std::max(m_timeLeft - 1, 0.0);
        if (m_timeLeft > 0)
            return;
        log.print("Cooldown on defense destroyed");
        retire();
    });
}

} // namespace vb
