/*
 * Runs the common course of an effect that lasts. Starting it books its own end, which goes
 * through EffectSlots::cancel() and comes back as effect_end(), so that running out and being
 * cancelled early share one path.
 */
#include "play/effects/TimedEffect.h"

#include "play/machine/Attackable.h"
#include "utils/Scheduler.h"

namespace vb {
namespace {

constexpr double kFadeSeconds = 2;

} // namespace

TimedEffect::TimedEffect(Attackable& target, EffectRecord record, std::vector<Mark> marks)
    : m_target(target), m_record(std::move(record)), m_marks(std::move(marks))
{
}

double TimedEffect::ticks() const
{
    return m_record.effect_duration * Scheduler::frame_per_tick;
}

void TimedEffect::start()
{
    for (const Mark mark : m_marks)
        m_target.marks().addEffectFX(mark);
    onStart();

    Scheduler& scheduler = m_target.scheduler();
    scheduler.callLater(*this, ticks(), [this] { m_target.effects().cancel(m_record.effect_type); });
    if (!m_marks.empty()) {
        // Blinking begins two seconds before the nominal end. An effect of 1.5 seconds would give
        // a negative delay, so the blink then starts after one tick.
        const double fade = (m_record.effect_duration - kFadeSeconds) * Scheduler::frame_per_tick;
        scheduler.callLater(*this, std::max(fade, 1.0), [this] { startFade(); });
    }
}

void TimedEffect::startFade()
{
    for (const Mark mark : m_marks)
        m_target.marks().blink(mark);
}

void TimedEffect::effect_end()
{
    for (const Mark mark : m_marks)
        m_target.marks().removeEffectFX(mark);
    onEnd();
}

} // namespace vb
