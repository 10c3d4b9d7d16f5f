/*
 * Steps a simulated clock to check timers and tweens, then feeds made-up times to a bare pacer. A
 * frame lasts a thirtieth of a second, so the 100 ms used for delays are three frames.
 */
#include "platform/sdl/FramePacer.h"
#include "support/PlatformTest.h"

namespace vb {
namespace {

using Time = test::PlatformTest;

TEST_F(Time, TimersFireOnTheFrameTheyAreDue)
{
    int once = 0;
    int repeated = 0;
    platform.timers.after(owner, 100, [&] { ++once; });
    platform.timers.after(owner, 100, [&] { once += 10; }).cancel();
    platform.timers.every(owner, 100, [&] { ++repeated; });
    // Two frames are 66.7 ms, short of 100; nine are 300 ms, which is three repeats.
    frames(2);
    EXPECT_EQ(once, 0);
    frames(7);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
}

TEST_F(Time, ATweenEasesFromWhereItsTargetIsAfterTheDelay)
{
    Group& target = stage.addGroup();
    int completions = 0;
    platform.tweens.to(
        target, {.time = 200, .delay = 100, .x = 110, .easing = Easing::InQuad, .onComplete = [&] { ++completions; }});
    frames(2);
    target.setPosition({10, 7});
    frames(4);
    // After 200 ms, 100 of them delay, the tween is half way: 10 + 0.5² × 100 = 35.
    EXPECT_NEAR(target.x, 35, 1e-3);
    frames(10);
    EXPECT_EQ(target.position(), (Vector2D{110, 7}));
    EXPECT_EQ(completions, 1);
}

TEST(FramePacer, KeepsThirtyASecondWhetherOrNotPresentingWaitsForTheDisplay)
{
    for (const double refreshMs : {0.001, 1000 / 144.0, 1000 / 60.0, 1000 / 50.0}) {
        FramePacer pacer;
        int frameCount = 0;
        for (double now = kFrameMs; now < 60'000; ++frameCount) {
            EXPECT_DOUBLE_EQ(pacer.begin(now), kFrameMs);
            // Stands for 5 ms of work, a wait for the refresh or the deadline, and waking 0.4 ms
            // late.
            now = std::max(std::ceil((now + 5) / refreshMs) * refreshMs, pacer.nextDeadline()) + 0.4;
        }
        EXPECT_NEAR(frameCount, 1800, 1) << refreshMs;
    }
}

TEST(FramePacer, SkipsTheDeadlinesThatAStallMissed)
{
    FramePacer pacer;
    // Thirty whole frames fit into 1010 ms and come back as one step.
    EXPECT_DOUBLE_EQ(pacer.begin(1010), 1000);
    EXPECT_NEAR(pacer.nextDeadline(), 1000 + kFrameMs, 1e-9);
}

} // namespace
} // namespace vb
