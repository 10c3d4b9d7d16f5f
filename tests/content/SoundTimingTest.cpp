#include "bake/look/BakedClips.h"
#include "bake/look/Footfalls.h"
#include "bake/look/Hearing.h"
#include "play/machine/Projectile.h"
#include "support/Directories.h"
#include "support/FightTest.h"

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

/// The moment that a sound goes with: the frame of one of the machine's clips on which a picture first shows, or,
/// without one, the frame on which the shot first shows.
struct Cue {
    std::string sound; ///< As the mixer names it: "vb_1_atk_1".
    std::string clip;
    std::string picture; ///< The start of its id in the sheet.
};

/// The first frame of the clip that shows the picture, counted from 1.
int firstShowing(const std::string& character, const std::string& clip, const std::string& picture)
{
    const bake::BakedClip baked = bake::loadBakedClips(assetsDirectory(), character, {clip}).front();
    const std::vector<bake::BakedPicture> sheet = bake::loadBakedSheet(assetsDirectory(), baked.sheet);
    for (std::size_t frame = 0; frame < baked.frames.size(); ++frame)
        for (const auto& layer : baked.frames[frame])
            if (layer && sheet.at(layer->picture).id.starts_with(picture))
                return static_cast<int>(frame) + 1;
    throw std::runtime_error(fmt::format("{} never shows {}", clip, picture));
}

/// The first strike of a baked sound, in ticks from its start.
double firstStrike(const std::string& sound)
{
    const Hearing hearing = bake::hear(assetsDirectory(), "sfx/" + sound, false);
    return hearing.onsets.empty() ? 1e9 : hearing.onsets.front() / kTick;
}

class SoundInPlayTest : public FightTest {
protected:
    /// Runs frame by frame until the sound starts, and tells how many ticks later its cue shows. No shot may be in
    /// play before.
    double cueAfterSound(const Cue& cue, const Machine& machine)
    {
        const int before = timesPlayed(cue.sound);
        const bool heard = runUntil([&] { return timesPlayed(cue.sound) > before; }, 300);
        EXPECT_TRUE(heard) << cue.sound << " is never heard";
        if (!heard)
            return 1e9;
        if (!cue.picture.empty()) {
            EXPECT_EQ(machine.anim().anim(), cue.clip) << cue.sound << " starts in another clip";
            return firstShowing(machine.anim().perso(), cue.clip, cue.picture) - machine.anim().frame();
        }
        for (int ticks = 0; ticks < 60; ++ticks, frame())
            if (!machines().list<Projectile>().empty())
                return ticks;
        ADD_FAILURE() << cue.sound << " has no shot";
        return 1e9;
    }

    void expectInTime(const Cue& cue, const Machine& machine)
    {
        const double late = firstStrike(cue.sound) - cueAfterSound(cue, machine);
        EXPECT_LE(std::abs(late), 1) << cue.sound << " strikes " << late << " ticks after "
                                     << (cue.picture.empty() ? "its shot shows" : cue.picture + " shows");
    }
};

// Where each ability's picture shows what is heard: a throw as the shot leaves the paw, a roar as the mouth opens.
const std::vector<Cue> kAbilityCues{
    {"vb_1_atk_1", "", ""},
    {"vb_1_atk_2", "", ""},
    {"vb_1_atk_3", "", ""},
    {"vb_1_atk_4", "", ""},
    {"vb_1_def_1", "def1_begin", "roaring"},
    {"vb_1_def_2", "def2_begin", "pop"},
    {"vb_2_atk_1", "", ""},
    {"vb_2_atk_2", "", ""},
    {"vb_2_atk_3", "", ""},
    {"vb_2_atk_4", "", ""},
    {"vb_2_def_1", "def1_begin", "bubble"},
    {"vb_2_def_2", "def2_begin", "tail_bloom"},
    {"vb_3_atk_1", "", ""},
    {"vb_3_atk_2", "", ""},
    {"vb_3_atk_3", "atk3_begin", "pull"},
    {"vb_3_atk_4", "", ""},
    {"vb_3_def_1", "def1_begin", "mouth_babble"},
    {"vb_3_def_2", "def2_begin", "dust"},
};

void PrintTo(const Cue& cue, std::ostream* out)
{
    *out << cue.sound;
}

class AbilitySoundTest : public SoundInPlayTest, public testing::WithParamInterface<Cue> {};

TEST_P(AbilitySoundTest, StrikesWhenItsPictureShowsItEvenWhenSlowed)
{
    const Cue& cue = GetParam();
    const AbilityId ability = *AbilityId::parse(cue.sound);
    fight.recruit(ability);
    fight.openEmptyField();
    VaskBimble& user = fight.creature(ability.creature);
    if (&user != &crunch())
        crunch().setPosition({100, 340});
    const VaskTracker& robot = dummy({ability.isAttack() ? 800.0F : 620.0F, 488}, "vt_9");
    for (const double pace : {1.0, 0.5}) {
        SCOPED_TRACE(fmt::format("at {} of its pace", pace));
        if (pace < 1)
            afflict(user, EffectType::Slow, pace, 60);
        fight.drag(user, robot);
        if (!ability.isAttack())
            user.useDefAbility();
        expectInTime(cue, user);
        user.cleanActionStack();
        ASSERT_TRUE(runUntil([&] { return machines().list<Projectile>().empty(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(All, AbilitySoundTest, testing::ValuesIn(kAbilityCues),
                         [](const auto& each) { return each.param.sound; });

TEST_F(SoundInPlayTest, AWalkAndItsSoundSetOffTogether)
{
    fight.openEmptyField();
    for (int walk = 0; walk < 3; ++walk) {
        const int before = timesPlayed("crunch_walk");
        crunch().gotoPoint(crunch().position() + Vector2D{walk % 2 ? -200.0F : 200.0F, 0});
        EXPECT_GT(timesPlayed("crunch_walk"), before);
        EXPECT_TRUE(crunch().isPlaying("walk"));
        EXPECT_EQ(crunch().anim().frame(), 1);
        frames(10);
    }
}

// Stunned mid-stride, the walk stands still and silent; it then walks on from where it stood, and its steps come
// back as its next stride starts.
TEST_F(SoundInPlayTest, AWalkHeldStillFallsSilentAndStepsOnInTime)
{
    const auto sounding = [&] {
        for (int channel = 1; channel <= Mixer::kChannels; ++channel)
            if (backend.mixer().channel(channel).file.stem() == "crunch_walk")
                return true;
        return false;
    };
    fight.openEmptyField();
    crunch().gotoPoint(crunch().position() + Vector2D{600, 0});
    frames(7);
    afflict(crunch(), EffectType::Stun, 0, 1);
    const int stoodAt = crunch().anim().frame();
    frame();
    EXPECT_FALSE(sounding());
    const int before = timesPlayed("crunch_walk");
    ASSERT_TRUE(runUntil([&] { return !crunch().effects().has(EffectType::Stun); }));
    EXPECT_TRUE(crunch().isPlaying("walk"));
    EXPECT_EQ(timesPlayed("crunch_walk"), before);
    EXPECT_LE(std::abs(crunch().anim().frame() - stoodAt), 1);
    ASSERT_TRUE(runUntil([&] { return timesPlayed("crunch_walk") > before; }, 60));
    EXPECT_EQ(crunch().anim().frame(), 1);
}

TEST_F(SoundInPlayTest, ARobotComesOnWithItsWalkAndItsSoundTogether)
{
    const auto part =
        fmt::format(R"(<part xp_value="20"><wave cooldown_duration="1">{}</wave></part>)", enemy("vt_2", 5, 1));
    fight.openBattle(fmt::format(
        R"(<mode synapse_min="3" synapse_max="3"><level bg_asset="garden_a">{0}{0}{0}</level></mode>)", part));
    const int before = timesPlayed("vt_2_walk");
    ASSERT_TRUE(runUntil([&] { return timesPlayed("vt_2_walk") > before; }, 900));
    const auto robots = machines().list<VaskTracker>();
    ASSERT_EQ(robots.size(), 1U);
    EXPECT_TRUE(robots.front()->isPlaying("walk"));
    EXPECT_EQ(robots.front()->anim().frame(), 1);
}

TEST_F(SoundInPlayTest, ARobotShootsAsItsShotLeavesAndBurstsAsItBreaks)
{
    fight.openEmptyField();
    crunch().addAction<Rest>(Priority::kDefence);
    VaskTracker& robot = fight.place("vt_1", crunch().position() + Vector2D{150, 0});
    expectInTime({"vt_laser", "", ""}, robot);

    // Every robot breaks on frame 3 of its fall; the blow that fells it lands as the fall begins.
    const int heard = timesPlayed("vt_death");
    robot.die();
    ASSERT_GT(timesPlayed("vt_death"), heard);
    ASSERT_TRUE(robot.isPlaying("lose"));
    const Hearing death = bake::hear(assetsDirectory(), "sfx/vt_death", false);
    for (const int breaks : {1, 3})
        EXPECT_TRUE(near((breaks - robot.anim().frame()) * kTick, death.onsets, 0)) << "frame " << breaks;
}

// The game plays these at the moment they show: a gadget with its flash, a bump and a stomp at the contact, a
// jump at the take-off, a heal with its glow, scrap as it is picked up or blows up.
TEST(SoundTiming, WhatPlaysAsItHappensStrikesAtOnce)
{
    for (const char* sound : {"gadget_1", "gadget_2", "gadget_3", "pursuit_hit", "pursuit_rebound", "pursuit_jump",
                              "effet_heal", "getScrapMetal", "scrapExplosion"})
        EXPECT_LE(firstStrike(sound), 1) << sound;
}

} // namespace
} // namespace vb::test
