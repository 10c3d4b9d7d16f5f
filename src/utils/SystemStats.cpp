/*
 * Gathers figures on every frame and writes them out every two seconds as two lines of text.
 * countFrame adds to m_period, and report turns the totals into rates and averages, then calls
 * startPeriod to begin again from zero. A memory warning only sets a counter, which the following
 * reports show and count down.
 */
#include "utils/SystemStats.h"

#include "utils/Core.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr double kReportMs = 2000;
// At one report every 2 seconds, a warning stays in view for about 20 seconds.
constexpr int kReportsAfterWarning = 10;
constexpr std::size_t kMegabyte = 1 << 20;
constexpr float kVisibleHeight = 20;
constexpr float kBarHeight = 30;
constexpr TextStyle kStyle{kSystemFont, 14};

} // namespace

SystemStats::SystemStats(Display& display, Core& core) : Group(display), m_core(core)
{
    // The bar is 30 high but only 20 of it lies within the content area; the rest hangs below the
    // edge.
    y = display.contentSize.height - kVisibleHeight;
    addRectangle({0, 0, display.contentSize.width, kBarHeight}, kBlack, 0.3F);
    m_rates = &addText("FPS:???", kStyle, {360, 2}, ReferencePoint::TopLeft);
    m_memory = &addText("TEXTURE MEM: ???????????", kStyle, {30, 2}, ReferencePoint::TopLeft);

    // Without this, the first report would measure from time 0 instead of from when the bar was
    // made.
    startPeriod();
    core.platform.timers.every(*this, kReportMs, [this] { report(); });
    core.platform.events.enterFrame.bind(*this, [this] { countFrame(); });
    core.platform.events.system.bind(*this, [this](SystemEvent event) {
        if (event == SystemEvent::MemoryWarning)
            m_warningReportsLeft = kReportsAfterWarning;
    });
}

void SystemStats::countFrame()
{
    const double perf = m_core.scheduler.perf();
    ++m_period.frames;
    m_period.totalPerf += perf;
    m_period.largestPerf = std::max(m_period.largestPerf, perf);
    m_period.largestTextureBytes = std::max(m_period.largestTextureBytes, m_core.platform.backend.textureBytes());
}

void SystemStats::report()
{
    // Cuts off decimals, but the tolerance lets a value just under a whole number, such as
    // 59.9999999999, count as that number.
    const auto whole = [](double value) { return static_cast<int>(value + kTimeTolerance); };
    // Uses the time that really passed, as a timer may fire late.
    const double seconds = (m_core.platform.clock.now() - m_period.start) / 1000;
    const int tick = m_core.scheduler.tick();
    // From tick 100 to 220 is 120 ticks, or 60 a second over 2 seconds. If the count was reset and
    // now stands at 20, those 20 are taken.
    const int ticks = tick >= m_period.startTick ? tick - m_period.startTick : tick; // A reset counts from 0 again.

    // Puts the bar back above whatever was added since the last report.
    toFront();
    m_rates->setText(fmt::format("FPS: {} / {} st: {} / {}", whole(m_period.frames / seconds), whole(ticks / seconds),
                                 whole(m_period.totalPerf / std::max(m_period.frames, 1)),
                                 whole(m_period.largestPerf)));
    m_memory->setText(fmt::format("TEXTURE MEM: {} - {} mo {}", m_core.platform.backend.textureBytes() / kMegabyte,
                                  m_period.largestTextureBytes / kMegabyte,
                                  m_warningReportsLeft > 0 ? " MEMORY WARNING !" : ""));
    // Lowered after the text is made, so that a warning shows in ten reports; another warning
    // starts the count again.
    m_warningReportsLeft = std::max(m_warningReportsLeft - 1, 0);
    startPeriod();
}

void SystemStats::startPeriod()
{
    m_period = {.start = m_core.platform.clock.now(), .startTick = m_core.scheduler.tick()};
}

} // namespace vb
