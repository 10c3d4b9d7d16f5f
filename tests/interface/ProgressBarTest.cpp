/*
 * Follows a progress bar from its first showing through the filling to its end. A bar on its own
 * fills and stays; one given a machine reports each level passed through the first callback, then
 * removes itself and hands control back through the second. Sounds are part of the contract: a
 * loop runs during the filling and has to end with it.
 */
#include "interface/ProgressBar.h"

#include "support/KitTest.h"
#include "utils/FigureAnchors.h"

namespace vb::test {
namespace {

using Type = ProgressBar::Type;

class ProgressBarTest : public KitTest {
protected:
    ProgressBar& addBar(Type type, int level, double total)
    {
        auto& bar = stage.add<ProgressBar>(kit, type, AbilityId{});
        bar.setInitialLevel(level);
        bar.setInitialPercentage(0.5);
        // Counted in whole levels from the start of the initial one: level 3 with a total of 1.25
        // ends at level 4, a quarter full.
        bar.setEndPercentage(total);
        return bar;
    }

    ProgressBar& overMachine(ProgressBar& bar)
    {
        bar.setMachine(*machine, {[this] { ++levelUps; }, [this] { isHandedBack = true; }});
        return bar;
    }

    int loopsPlaying()
    {
        int loops = 0;
        // Mixer channels are numbered from 1, so the last one is included. Each match adds 1.
        for (int channel = 1; channel <= Mixer::kChannels; ++channel)
            loops += backend.mixer().channel(channel).file.stem() == "pbar_progress";
        return loops;
    }

    // Optional so that a test can destroy the owner while a bar still refers to it.
    std::optional<Owner> machine{std::in_place};
    int levelUps = 0;
    bool isHandedBack = false;
};

TEST_F(ProgressBarTest, WithoutAMachineItWaitsThenFillsAndStays)
{
    ProgressBar& bar = addBar(Type::Xp, 3, 1.25);
    bar.showAtOnce();
    frames(100);
    EXPECT_TRUE(showsText("3"));

    bar.startProgress();
    frames(20);
    // A second start during the filling must change nothing: the level-up and stop sounds are
    // still counted once.
    bar.startProgress();
    frames(200);
    EXPECT_TRUE(showsText("4"));
    // The slider's edge has gone a quarter of the way along the trough, as their drawings mark them.
    Textures& textures = kit.platform.display.textures;
    const FigureAnchors trough = readPictureAnchors(textures, "graphics/shareds/progressBar_maskbig.png");
    const float empty = trough.point(anchor::empty).x;
    const float edge = readPictureAnchors(textures, "graphics/shareds/progressBar_slider_xp.png").point(anchor::edge).x;
    EXPECT_FLOAT_EQ(findImage("progressBar_slider_xp.png")->x + edge,
                    empty + (trough.point(anchor::full).x - empty) * 0.25F);
    EXPECT_EQ(timesPlayed("pbar_levelup"), 1);
    EXPECT_EQ(timesPlayed("pbar_stop"), 1);
    EXPECT_EQ(loopsPlaying(), 0);
}

TEST_F(ProgressBarTest, WithAMachineItReportsEachLevelAndLeaves)
{
    struct Gain {
        double total;
        int levelUps;
        int stops;
    };
    // The bar starts at 0.5, so 0.7 passes no level, 2.25 passes two and 1.05 passes one. The last
    // ends just beyond a level and plays no stop sound.
    for (const auto& gain : {Gain{0.7, 0, 1}, {2.25, 2, 1}, {1.05, 1, 0}}) {
        const int stopsBefore = timesPlayed("pbar_stop");
        levelUps = 0;
        isHandedBack = false;
        overMachine(addBar(Type::Xp, 3, gain.total)).show();
        ASSERT_TRUE(runUntil([&] { return isHandedBack; }));
        EXPECT_EQ(levelUps, gain.levelUps);
        EXPECT_EQ(timesPlayed("pbar_stop") - stopsBefore, gain.stops);
        EXPECT_EQ(find<ProgressBar>(), nullptr);
    }
}

TEST_F(ProgressBarTest, AMachineThatIsGoneIsNotCalled)
{
    overMachine(addBar(Type::Xp, 3, 1.5)).show();
    // The owner goes while the bar is showing. With it alive, a total of 1.5 would pass one level
    // and hand back.
    machine.reset();
    frames(300);
    EXPECT_EQ(levelUps, 0);
    EXPECT_FALSE(isHandedBack);
}

TEST_F(ProgressBarTest, MasteryEndsAtTheStar)
{
    for (const int level : {4, 5}) {
        ProgressBar& bar = addBar(Type::Mastery, level, 1);
        bar.show();
        frames(200);
        EXPECT_TRUE(showsText(text("progressBar_mastered")));
        EXPECT_FALSE(showsText("5"));
        // Sounds add up over both rounds, so still 1 after the second means that the bar starting
        // at level 5 played none.
        EXPECT_EQ(timesPlayed("pbar_levelup"), 1);
        EXPECT_EQ(timesPlayed("pbar_stop"), 1);
        bar.removeSelf();
    }
}

TEST_F(ProgressBarTest, AMasteredBarComesAndGoesByItself)
{
    overMachine(addBar(Type::Mastery, 5, 0)).showMax();
    frames(kFramesPerSecond);
    EXPECT_TRUE(showsText(text("progressBar_mastered")));
    EXPECT_TRUE(runUntil([&] { return isHandedBack; }, kFramesPerSecond));
}

// As the end of a level builds them, in one tick.
TEST_F(ProgressBarTest, EachBarStopsItsOwnSound)
{
    addBar(Type::Xp, 1, 0.1).startProgress();
    addBar(Type::Mastery, 1, 0.9).startProgress();
    EXPECT_EQ(loopsPlaying(), 2);
    // The bars have different ends to reach, so one stops first; the loop of the other must go on.
    runUntil([&] { return timesPlayed("pbar_stop") == 1; });
    EXPECT_EQ(loopsPlaying(), 1);
}

} // namespace
} // namespace vb::test
