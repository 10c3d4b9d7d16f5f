/*
 * Turns the time between frames into whole ticks and runs what is booked on them. A frame triggers
 * `onFrame`, adds its share to `m_rendu`, runs ticks until `m_tick` has caught up, and then
 * triggers the end list. A tick runs its listeners, then at most one lazy entry and at most one
 * delayed call.
 */
#include "utils/Scheduler.h"

#include "platform/Events.h"

#include <cmath>

namespace vb {
namespace {

// After a longer gap the game falls behind: catching up would make the next frame slower still.
constexpr double kMostTicksPerFrame = 3;

double ticksIn(double milliseconds)
{
    const double ticks = milliseconds / kFrameMs;
    // NaN needs its own test, as it fails every comparison and would spoil `m_rendu` for good.
    if (std::isnan(ticks) || ticks > kMostTicksPerFrame)
        return kMostTicksPerFrame;
    // A gap of 0.3 tick counts as a whole one, while 0.7 stays 0.7.
    return ticks + kTimeTolerance < 0.5 ? 1 : ticks;
}

} // namespace

Scheduler::Scheduler(const Clock& clock, Events& events) : m_clock(clock), m_time(clock.now())
{
    events.enterFrame.bind(*this, [this] {
        if (m_running)
            enterFrame();
    });
    events.system.bind(*this, [this](SystemEvent event) {
        // Without this, the time spent suspended would count as a gap in the next frame.
        if (event == SystemEvent::ApplicationResume)
            m_time = m_clock.now();
    });
}

void Scheduler::start()
{
    if (m_running)
        return;
    m_running = true;
    // Half a frame ahead, so a first frame that comes one frame later counts 0.5 tick.
    m_time = m_clock.now() + kFrameMs / 2;
}

void Scheduler::restart()
{
    stop();
    reset();
    start();
}

void Scheduler::reset()
{
    m_time = m_clock.now();
    m_tick = 0;
    m_rendu = 0;
    onFrame.clean();
    m_tickList.clean();
    m_endList.clean();
    m_lazyList.clear();
    m_delayedCalls.clear();
}

Ticket Scheduler::lazy(const Owner& owner, Call call)
{
    return Ticket(m_lazyList.emplace_back(std::make_shared<Booking>(owner, std::move(call))));
}

Ticket Scheduler::callAt(const Owner& owner, double target, Call call)
{
    // Seconds come from the data as floats, and 0.1 s must make 3 ticks rather than a hair more.
    constexpr double kFloatRounding = 1e-4;
    // A target of 12.00001 gives slot 12, and 12.3 gives 13.
    int slot = static_cast<int>(std::ceil(target - kFloatRounding));
    if (slot <= m_tick) {
        if (!owner.isRetired())
            call();
        return {};
    }
    // Indexing creates an empty entry for a free slot, and a cancelled booking gives up its slot
    // to the new one.
    while (m_delayedCalls[slot] && m_delayedCalls[slot]->isLive())
        ++slot;
    return Ticket(m_delayedCalls[slot] = std::make_shared<Booking>(owner, std::move(call)));
}

void Scheduler::cancelCall(const Owner& owner)
{
    // Bookings are only marked here; they leave the map when their tick comes, on a reset, or when
    // another call takes the slot.
    for (const auto& [slot, booking] : m_delayedCalls)
        if (booking->belongsTo(owner))
            booking->cancel();
}

void Scheduler::enterFrame()
{
    const double began = m_clock.stopwatch();
    const double now = m_clock.now();
    const double elapsed = ticksIn(now - m_time);
    onFrame.trigger(static_cast<float>(elapsed));
    m_rendu += elapsed;
    // The fraction left over carries into later frames: at 1.5 owed, one tick runs and half waits.
    // A reset during a tick sets both counts to 0, which ends the loop.
    while (m_tick + 1 <= m_rendu + kTimeTolerance)
        nextTick();
    m_time = now; // Also after a tick that restarted the scheduler: the next frame counts its whole gap.
    m_perf = m_clock.stopwatch() - began;
    m_endList.triggerIncludingNew();
}

void Scheduler::nextTick()
{
    ++m_tick;
    m_tickList.triggerIncludingNew();
    runLazyEntry();
    runDelayedCall();
}

void Scheduler::runLazyEntry()
{
    std::erase_if(m_lazyList, [](const auto& entry) { return !entry->isLive(); });
    if (m_lazyList.empty())
        return;
    if (m_lazyP >= m_lazyList.size())
        m_lazyP = 0;
    // The copied pointer keeps the entry alive if its call resets the scheduler and so clears the
    // list.
    const auto entry = m_lazyList[m_lazyP++];
    entry->call();
}

void Scheduler::runDelayedCall()
{
    // Taken out of the map before it runs, so the call may book others or reset the scheduler.
    const auto due = m_delayedCalls.extract(m_tick);
    if (due.empty() || !due.mapped()->isLive())
        return;
    due.mapped()->cancel();
    due.mapped()->call();
}

} // namespace vb
