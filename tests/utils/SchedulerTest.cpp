/*
 * Checks how the scheduler turns the time between frames into ticks, and in which order a tick
 * runs its work. The tests work on the fixture's running scheduler and read its tick counter, or
 * let callbacks record when and in what order they ran.
 */
#include "utils/CoreTest.h"

namespace vb {
namespace {

using Scheduling = test::CoreTest;
using testing::ElementsAre;

TEST_F(Scheduling, AFrameAccountsForItsGapWithinLimits)
{
    // The order of the gaps matters, as the scheduler carries time from one to the next: the last
    // three are all 20 and give 1, 0 and 1 ticks. A gap of 200 gives no more ticks than one of
    // 100.
    const std::vector<std::pair<double, int>> gapsAndTicks{{kFrameMs, 1}, {100, 3}, {200, 3}, {10, 1},
                                                           {20, 1},       {20, 0},  {20, 1}};
    for (const auto& [gap, ticks] : gapsAndTicks) {
        const int before = core.scheduler.tick();
        frame(gap);
        EXPECT_EQ(core.scheduler.tick() - before, ticks) << gap;
    }
}

TEST_F(Scheduling, ARestartDuringATickLetsTheNextFrameCountItsWholeGap)
{
    core.scheduler.add(owner, [&] { core.scheduler.restart(); });
    frame();
    frame();
    EXPECT_EQ(core.scheduler.tick(), 1);
}

TEST_F(Scheduling, EachTickRunsOneDelayedCallAndAPauseLosesNone)
{
    std::vector<int> ranAt;
    const auto note = [&] { ranAt.push_back(core.scheduler.tick()); };
    // Sorted, the delays are 0, 0.4, 1.5, 5 and 5, and the calls run at ticks 0, 1, 2, 5 and 6:
    // the second 5 waits a tick for its turn.
    for (const double delay : {0.0, 5.0, 5.0, 1.5, 0.4})
        core.scheduler.callLater(owner, delay, note);
    Owner other;
    core.scheduler.callLater(other, 3, note);
    core.scheduler.cancelCall(other);

    frames(3);
    core.scheduler.stop();
    frames(50);
    core.scheduler.start();
    frames(10);
    EXPECT_THAT(ranAt, ElementsAre(0, 1, 2, 5, 6));

    core.scheduler.callLater(owner, 1, note);
    core.scheduler.reset();
    frames(30);
    EXPECT_EQ(ranAt.size(), 5);
}

TEST_F(Scheduling, AFrameRunsItsListsInOrderAndFinishesAfterAStop)
{
    std::string order;
    Ticket removed;
    core.scheduler.onFrame.bind(owner, [&](float) { order += "F"; });
    core.scheduler.addToEnd(owner, [&] { order += "E"; });
    core.scheduler.lazy(owner, [&] { order += "x"; });
    core.scheduler.lazy(owner, [&] { order += "y"; });
    core.scheduler.callLater(owner, 1, [&] { order += "D"; });
    Ticket first = core.scheduler.add(owner, [&] {
        first.cancel();
        removed.cancel();
        core.scheduler.stop();
        core.scheduler.add(owner, [&] { order += "a"; });
    });
    removed = core.scheduler.add(owner, [&] { order += "!"; });

    frame(2 * kFrameMs);
    frame();
    // F opens the frame, its first tick gives a and x, its second D, a and y, and E closes it. The
    // stop falls in the first tick, yet the frame is finished; only the next one adds nothing.
    EXPECT_EQ(order, "FaxDayE");
}

} // namespace
} // namespace vb
