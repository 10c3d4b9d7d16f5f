/*
 * Drives the header bar by taps, the back key and changes of the balance. The purse stores a
 * change through the save, and the bar's counter then runs towards the new balance frame by frame,
 * with one sound per change. The bar is built either with a scene to go back to or with a pair of
 * pause actions, and its buttons differ accordingly.
 */
#include "interface/HeaderBar.h"

#include "support/KitTest.h"

namespace vb::test {
namespace {

class HeaderBarTest : public KitTest {
protected:
    HeaderBar& addBar() { return stage.add<HeaderBar>(kit, scaling, SceneId::LevelSelect); }
};

TEST_F(HeaderBarTest, CountsToEachChangeWithinASecond)
{
    struct Change {
        int amount;
        int ticks;
        const char* afterOneTick;
        const char* atLast;
    };
    save.addSynapses(1000);
    const Text& counter = addBar().counter();
    EXPECT_EQ(counter.text(), "1 000");

    // The figures fit a step of a thirtieth of the change, rounded up: 100 gives steps of 4 and
    // takes 25 ticks, -145 gives steps of 5 and takes 29. That keeps a count within 30 ticks
    // however large the change.
    for (const auto& change : {Change{100, 25, "1 004", "1 100"},
                               {7, 7, "1 101", "1 107"},
                               {-145, 29, "1 102", "962"},
                               {999'038, 30, "34 264", "1 000 000"}}) {
        kit.purse.add(change.amount);
        frame();
        EXPECT_EQ(counter.text(), change.afterOneTick);
        // One frame has run and one is held back, so the counter is also seen short of its goal on
        // the last tick but one.
        frames(change.ticks - 2);
        EXPECT_NE(counter.text(), change.atLast);
        frame();
        EXPECT_EQ(counter.text(), change.atLast);
    }
    EXPECT_EQ(timesPlayed("neurones_gain"), 3);
    EXPECT_EQ(timesPlayed("neurones_lose"), 1);
}

TEST_F(HeaderBarTest, AChangeEndsTheCountUnderWay)
{
    const Text& counter = addBar().counter();
    kit.purse.add(100);
    frames(3);
    kit.purse.add(10);
    // Three steps of 4 had brought the counter to 12. The second change first jumps it to 100, so
    // this frame shows 101.
    frame();
    EXPECT_EQ(counter.text(), "101");
    // A change of zero also ends the count, but plays no sound.
    kit.purse.add(0);
    EXPECT_EQ(counter.text(), "110");
    EXPECT_EQ(timesPlayed("neurones_gain"), 2);
}

TEST_F(HeaderBarTest, MovesOnlyByWhatTheSaveAccepted)
{
    save.addSynapses(20);
    const Text& counter = addBar().counter();
    EXPECT_FALSE(kit.purse.add(-21));
    breakSave(SaveRefusal::Change::Update, "Joueur");
    EXPECT_FALSE(kit.purse.add(5));
    // Longer than the 30 ticks of a full count, so a run started by a refused change would show.
    frames(40);
    EXPECT_EQ(counter.text(), "20");
}

TEST_F(HeaderBarTest, TheBackButtonLeavesThroughTheLoadingScene)
{
    tap(addBar().backButton());
    EXPECT_FALSE(kit.core.run.androidKeyActive);
    EXPECT_EQ(kit.transition.current(), SceneId::Loading);
    EXPECT_TRUE(runUntil([&] { return kit.transition.current() == SceneId::LevelSelect; }));
}

TEST_F(HeaderBarTest, InPlayItsButtonsAndTheBackKeyOpenWhatTheyWereHanded)
{
    std::string opened;
    // Copied as a number, since removeChildren takes this bar off the stage.
    const float counterX = addBar().counter().x;
    stage.removeChildren();
    auto& bar = stage.add<HeaderBar>(kit, scaling,
                                     HeaderBar::PauseActions{[&] { opened += "menu "; }, [&] { opened += "pause "; }});
    bar.attachHelp([&] { opened += "help "; });
    EXPECT_EQ(bar.counter().x, counterX + 75);

    pressBackKey();
    frames(kFramesPerSecond);
    // The two presses add a single "menu " between them; the last one in the string comes from the
    // menu button.
    pressBackKey();
    tapImage("p1_btn_pause.png");
    tapImage("p1_btn_help.png");
    tapImage("p1_btn_menu.png");
    EXPECT_EQ(opened, "menu pause help menu ");
}

TEST_F(HeaderBarTest, TheSoundButtonSwitchesTheSoundAndStoresTheChoice)
{
    addBar();
    tapImage("p1_btn_sound.png");
    EXPECT_EQ(backend.mixer().masterVolume(), 0);
    EXPECT_FALSE(save.getAudio());

    tapImage("p1_btn_sound_disable.png");
    EXPECT_EQ(backend.mixer().masterVolume(), 1);
    EXPECT_TRUE(save.getAudio());
}

} // namespace
} // namespace vb::test
