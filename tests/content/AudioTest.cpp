/*
 * Decodes the baked MP3 files and measures them, to check loudness, length, clean loops and clean
 * ends. The name lists choose which files a test covers, and the small functions below them turn
 * samples into seconds, peaks, decibels and steps. Samples run from -1 to 1, so levels are
 * relative to 1.
 */
#include "bake/look/Hearing.h"
#include "support/Directories.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace vb {
namespace {

constexpr int kRate = bake::Hearing::kRate;
// A number of samples, rounded down by the integer division: a rate of 44100 would give 44.
constexpr std::size_t kMillisecond = kRate / 1000;

using Names = std::vector<std::string>;
using Samples = std::span<const float>;

// Lengths without the closing fade; the test adds one second, so 45.35 here asks for a file of
// 46.35 seconds.
const std::map<std::string, double> kIntroSeconds{
    {"music/introduction_en", 45.35}, {"music/introduction_fr", 45.95}, {"music/introduction_es", 44.85}};
const Names kJingles{"music/newvask", "music/win", "music/lose"};
// Spelt exactly as in allEffects(), without "sfx/", because the effects test looks names up here
// to choose between the seam check and the silent end.
const Names kLoopingEffects{"crunch_walk", "barka_walk", "ooble_walk", "pbar_progress", "pursuit_chang"};

Names loopingMusic()
{
    Names names{"music/splashscreen",     "music/bigbook",         "music/survie",
                "music/poursuite_crunch", "music/poursuite_barka", "music/poursuite_ooble"};
    // Adds ten names to the six above, from music/levelSelect_1 to music/bataille_5.
    for (int chapter = 1; chapter <= 5; ++chapter)
        for (const char* kind : {"levelSelect", "bataille"})
            names.push_back(fmt::format("music/{}_{}", kind, chapter));
    return names;
}

Names allMusic()
{
    Names names = loopingMusic();
    names.insert(names.end(), kJingles.begin(), kJingles.end());
    for (const auto& [name, seconds] : kIntroSeconds)
        names.push_back(name);
    return names;
}

Names allEffects()
{
    Names names{"effet_heal",    "gadget_1",        "gadget_2",     "gadget_3",        "gain_gear",
                "generic_touch", "getScrapMetal",   "gulp",         "lock_closed",     "lock_open",
                "neurones_gain", "neurones_lose",   "pbar_levelup", "pbar_stop",       "popup_close",
                "popup_open",    "pursuit_hit",     "pursuit_jump", "pursuit_rebound", "scrapExplosion",
                "survie_dring",  "unlock_ability2", "unlock_level", "vt_death",        "vt_laser"};
    names.insert(names.end(), kLoopingEffects.begin(), kLoopingEffects.end());
    for (int creature = 1; creature <= 3; ++creature)
        for (const char* ability : {"atk_1", "atk_2", "atk_3", "atk_4", "def_1", "def_2"})
            names.push_back(fmt::format("vb_{}_{}", creature, ability));
    // The numbers are listed one by one because 3 is not among them.
    for (int robot : {1, 2, 4, 5, 6, 7, 8, 9})
        names.push_back(fmt::format("vt_{}_walk", robot));
    return names;
}

double secondsOf(Samples samples)
{
    // Right only for a single channel, with one value for each moment.
    return static_cast<double>(samples.size()) / kRate;
}

float peakOf(Samples samples)
{
    // max compares by size but returns the sample itself, sign included: for -0.8 and 0.5 it gives
    // -0.8, hence the outer abs. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

double decibelsOf(Samples samples)
{
    double energy = 0;
    for (float sample : samples)
        energy += sample * sample;
    // Ten times the logarithm of the mean square equals twenty times that of its root: a steady
    // 0.1 gives -20. Full silence gives minus infinity, which fails any lower limit.
    return 10 * std::log10(energy / samples.size());
}

float steepestStepOf(Samples samples)
{
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

/// A click is a step from the last sample to the first that is steeper than the sound on either side.
void expectNoClickAtSeam(Samples samples)
{
    // Both ends must hold at least this much sound, since first() and last() do not check the
    // length.
    constexpr std::size_t kAround = 10 * kMillisecond;
    const float usual = std::max(steepestStepOf(samples.first(kAround)), steepestStepOf(samples.last(kAround)));
    // With a usual step of 0.01 the seam may jump by 0.017. The added 0.002 keeps a nearly silent
    // seam from failing over a tiny step.
    EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5 * usual + 0.002);
}

std::vector<float> decode(const std::string& name)
{
    return bake::decodeSound(test::assetsDirectory() / "audio" / (name + ".mp3"));
}

TEST(BakedAudio, AllMusicSharesOneLoudnessAndNoneClips)
{
    for (const std::string& name : allMusic()) {
        const std::vector<float> samples = decode(name);
        // Accepts -24 to -21 decibels, averaged over the whole file, so long quiet stretches pull
        // the value down.
        EXPECT_NEAR(decibelsOf(samples), -22.5, 1.5) << name;
        EXPECT_LT(peakOf(samples), 0.9) << name;
    }
}

TEST(BakedAudio, LoopingMusicIsLongAndJoinsWithoutGapOrClick)
{
    for (const std::string& name : loopingMusic()) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = decode(name);
        EXPECT_GE(secondsOf(samples), 40);
        // Five milliseconds at each end must carry sound, so silence left at the start or end,
        // which would be heard as a gap on each round, fails here.
        EXPECT_GT(decibelsOf(Samples(samples).first(5 * kMillisecond)), -55);
        EXPECT_GT(decibelsOf(Samples(samples).last(5 * kMillisecond)), -55);
        expectNoClickAtSeam(samples);
    }
}

TEST(BakedAudio, EachIntroLastsThroughItsShotsAndTheFadeAfterThem)
{
    // Two milliseconds of tolerance, which is too little to hide an end cut off or padded.
    for (const auto& [name, seconds] : kIntroSeconds)
        EXPECT_NEAR(secondsOf(decode(name)), seconds + 1, 0.002) << name;
}

TEST(BakedAudio, EffectsAreHeardAtOnceAndNeitherClipNorClick)
{
    for (const std::string& name : allEffects()) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = decode("sfx/" + name);
        EXPECT_GT(peakOf(samples), 0.05);
        EXPECT_LT(peakOf(samples), 0.9);
        // A walk starts with its clip, and is silent until a foot comes down.
        if (!name.ends_with("_walk")) {
            // An effect with a peak of 0.5 must pass 0.01 within its first 10 milliseconds, or it
            // would seem to come late.
            EXPECT_GT(peakOf(Samples(samples).first(10 * kMillisecond)), peakOf(samples) / 50);
        }
        // A loop runs on into its own start and may end loud; any other effect has to fade to
        // almost nothing or its end would click.
        if (std::ranges::count(kLoopingEffects, name) > 0)
            expectNoClickAtSeam(samples);
        else
            EXPECT_LT(peakOf(Samples(samples).last(kMillisecond)), 0.002);
    }
}

} // namespace
} // namespace vb
