#include "bake/look/BakedClips.h"
#include "bake/look/Hearing.h"
#include "support/Directories.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vb::test {
namespace {

using bake::Hearing;

constexpr double kTick = 1.0 / 30;

/// A walk, and what is heard while it plays: its loop for a creature, and for a robot what plays once as it comes on.
struct Walk {
    std::string character;
    std::string sound;
    bool loops;
};

const std::vector<Walk> kCreatureWalks{
    {"crunch", "sfx/crunch_walk", true}, {"barka", "sfx/barka_walk", true}, {"ooble", "sfx/ooble_walk", true}};

const std::vector<Walk> kRobotWalks{{"vasktracker1", "sfx/vt_1_walk", false}, {"vasktracker2", "sfx/vt_2_walk", false},
                                    {"vasktracker4", "sfx/vt_4_walk", false}, {"vasktracker5", "sfx/vt_5_walk", false},
                                    {"vasktracker6", "sfx/vt_6_walk", false}, {"vasktracker7", "sfx/vt_7_walk", false},
                                    {"vasktracker8", "sfx/vt_8_walk", false}, {"vasktracker9", "sfx/vt_9_walk", false}};

/// The moments, in seconds from the start of the walk, at which the clip puts a foot down, over `span`: the clip
/// goes round at one frame a tick, and its frame 1 shows as the sound starts.
std::vector<double> footfallTimes(const std::vector<int>& frames, int clipFrames, double span)
{
    std::vector<double> times;
    for (double pass = 0; pass < span + kTick; pass += clipFrames * kTick)
        for (const int frame : frames)
            times.push_back(pass + (frame - 1) * kTick);
    return times;
}

/// The distance between two moments, round a loop of that length when there is one.
double apart(double a, double b, double loop)
{
    const double gap = std::abs(a - b);
    return loop > 0 ? std::min(gap, loop - std::fmod(gap, loop)) : gap;
}

bool near(double moment, const std::vector<double>& others, double loop)
{
    return std::ranges::any_of(others, [&](double other) { return apart(moment, other, loop) <= kTick; });
}

/// What is out of time: a strike that falls on no footfall, and, in a loop, a footfall that has no strike. A sound
/// that plays once may strike as it starts, which is when the robot sets off.
std::vector<std::string> outOfStep(const std::vector<double>& strikes, const std::vector<double>& footfalls,
                                   double loop)
{
    std::vector<std::string> faults;
    for (const double strike : strikes)
        if (!near(strike, footfalls, loop) && (loop > 0 || strike > kTick))
            faults.push_back(fmt::format("a strike at {:.3f} s, on no footfall", strike));
    if (loop > 0)
        for (const double footfall : footfalls)
            if (!near(footfall, strikes, loop))
                faults.push_back(fmt::format("a footfall at {:.3f} s, unheard", footfall));
    return faults;
}

std::vector<double> shifted(std::vector<double> moments, double by, double loop)
{
    for (double& moment : moments)
        moment = std::fmod(moment + by, loop);
    return moments;
}

struct Measured {
    Hearing hearing;
    std::vector<int> footfalls;
    int clipFrames;
};

Measured measure(const Walk& walk)
{
    return {bake::hear(assetsDirectory(), walk.sound, walk.loops),
            bake::footfalls(assetsDirectory(), walk.character, "walk"),
            static_cast<int>(bake::loadBakedClips(assetsDirectory(), walk.character, {"walk"}).front().frames.size())};
}

TEST(SoundTiming, EachCreatureWalkLoopsWithItsClipAndStrikesAsItsFeetComeDown)
{
    for (const Walk& walk : kCreatureWalks) {
        SCOPED_TRACE(walk.sound);
        const auto [hearing, feet, clipFrames] = measure(walk);
        const double loop = clipFrames * kTick;
        // The loop and the clip go round together for as long as the walk lasts: a minute drifts by less than a tick.
        EXPECT_NEAR(hearing.seconds(), loop, kTick * loop / 60);
        ASSERT_FALSE(feet.empty());
        EXPECT_EQ(outOfStep(hearing.onsets, footfallTimes(feet, clipFrames, 0), loop), std::vector<std::string>());
    }
}

TEST(SoundTiming, ARobotStepsOnlyWhereItsFeetComeDown)
{
    for (const Walk& walk : kRobotWalks) {
        SCOPED_TRACE(walk.sound);
        const auto [hearing, feet, clipFrames] = measure(walk);
        EXPECT_EQ(outOfStep(hearing.onsets, footfallTimes(feet, clipFrames, hearing.seconds()), 0),
                  std::vector<std::string>());
    }
}

// The check must be able to fail: the same loops, two ticks late, are out of step.
TEST(SoundTiming, AWalkLoopTwoTicksLateIsOutOfStep)
{
    for (const Walk& walk : kCreatureWalks) {
        SCOPED_TRACE(walk.sound);
        const auto [hearing, feet, clipFrames] = measure(walk);
        const double loop = clipFrames * kTick;
        for (const double late : {2 * kTick, -2 * kTick})
            EXPECT_NE(outOfStep(shifted(hearing.onsets, late + loop, loop), footfallTimes(feet, clipFrames, 0), loop),
                      std::vector<std::string>());
    }
}

// Footfalls measured on pictures that are known: a foot that lifts and lands, a hop, and a robot that hovers.
TEST(SoundTiming, FootfallsAreWhereTheClipPutsAFootDown)
{
    EXPECT_EQ(bake::footfalls(assetsDirectory(), "crunch", "walk"), (std::vector<int>{1, 13}));
    EXPECT_EQ(bake::footfalls(assetsDirectory(), "vasktracker2", "walk"), std::vector<int>{1});
    EXPECT_EQ(bake::footfalls(assetsDirectory(), "vasktracker4", "walk"), std::vector<int>());
}

} // namespace
} // namespace vb::test
