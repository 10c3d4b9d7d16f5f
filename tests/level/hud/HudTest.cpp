/*
 * Puts a SurvivalHud on the stage with commands that merely count their calls, then works it as a
 * player would, by taps and the back key. What happens is read from the screen, the sounds played,
 * the music and the counted events. The gadget command also pays from the purse and reports
 * whether that worked, so the tests can tell a refused price from a running cooldown. The later
 * tests follow the pause and defeat popups, which hold the music and raise the events that resume
 * or leave play.
 */
#include "interface/HeaderBar.h"
#include "level/hud/SurvivalHud.h"
#include "support/KitTest.h"

namespace vb::test {
namespace {

class HudTest : public KitTest {
protected:
    const GadgetDescription& slower() const { return save.getItems().gadget(GadgetId::Slower); }

    int defences = 0;
    int gadgets = 0;
    AppEvents& events = kit.core.events;
    // The gadget command answers with the outcome of the payment: the count goes up only once the
    // purse has given the price, and the comparison after it then holds.
    SurvivalHud& hud = stage.add<SurvivalHud>(
        kit, CounterColor::Grey,
        BattleHud::Commands{[this] { ++defences; },
                            [this](GadgetId) { return kit.purse.add(-slower().activation_cost) && ++gadgets > 0; }},
        CreatureId::Barka, 4);
};

TEST_F(HudTest, TheDefenceButtonFollowsTheSelection)
{
    const CooldownButton& button = hud.defenceButton();
    EXPECT_FALSE(button.isShown());

    // With times given, the defence shows its picture but a tap does nothing; the status further
    // down names the ability alone and is ready at once.
    hud.updateDefAbility(DefenceStatus{AbilityId::defence(CreatureId::Barka, 2), 300, 100});
    EXPECT_NE(findImage("vb_2_def_2.png"), nullptr);
    tap(button);
    EXPECT_EQ(defences, 0);

    hud.updateDefAbility(DefenceStatus{AbilityId::defence(CreatureId::Crunch, 1)});
    tap(button);
    hud.deactivateGameButtons();
    tap(button);
    hud.activateGameButtons();
    tap(button);
    // Three taps on the ready button, of which the middle one falls while the buttons are
    // deactivated.
    EXPECT_EQ(defences, 2);

    hud.updateDefAbility(std::nullopt);
    EXPECT_FALSE(button.isShown());
}

TEST_F(HudTest, AGadgetNeedsItsPriceAndPutsAllThreeToRest)
{
    const GadgetButton& button = hud.gadgetButton(GadgetId::Slower);
    tap(button);
    EXPECT_FALSE(button.isCooling());

    // Two prices for two taps: as the second could be paid for, only the cooldown can have stopped
    // it.
    kit.purse.add(2 * slower().activation_cost);
    tap(button);
    tap(button);
    EXPECT_EQ(gadgets, 1);
    EXPECT_TRUE(hud.gadgetButton(GadgetId::Dismantler).isCooling());

    frames(static_cast<int>(slower().cooldown_duration * Scheduler::frame_per_tick));
    tap(button);
    EXPECT_EQ(gadgets, 2);
    // Both prices are spent by now, so the button is no longer affordable.
    EXPECT_FALSE(button.synapseUsable());
}

TEST_F(HudTest, AGadgetThatCouldNotBePaidForStartsNoCooldown)
{
    // The purse is filled before the save breaks; afterwards this payment would be refused as
    // well, and the test would only show an empty purse.
    kit.purse.add(slower().activation_cost);
    breakSave(SaveRefusal::Change::Update, "Joueur");
    tap(hud.gadgetButton(GadgetId::Slower));
    EXPECT_FALSE(hud.gadgetButton(GadgetId::Slower).isCooling());
}

TEST_F(HudTest, TheClockRingsOnceAndComesToRest)
{
    // The rings are totals since the start of the test: the sound comes at 15 seconds, not at 16,
    // and the count is still 1 at 9.
    for (const auto& [seconds, reading, rings] :
         {std::tuple{600, "10:00", 0}, {75, "1:15", 0}, {16, "0:16", 0}, {15, "0:15", 1}, {9, "0:09", 1}}) {
        hud.updateTextChrono(seconds);
        EXPECT_TRUE(showsText(reading));
        EXPECT_EQ(timesPlayed("survie_dring"), rings);
    }
    const Group& clock = *findImage("clock.png")->parent();
    frames(3);
    EXPECT_NE(clock.rotation, 0);
    frames(100);
    EXPECT_EQ(clock.rotation, 0);
}

TEST_F(HudTest, TheItemBarFillsInEvenStepsToTheEndOfItsTrough)
{
    // The rightmost column of the green fill, as the screen shows it; none while nothing is eaten.
    const auto fillEnd = [&] {
        const Screenshot shot = screenshot();
        const Bounds bar = findImage("survieBar_bg.png")->contentBounds();
        const int row = static_cast<int>(bar.centre().y) - 3; // Above the rounding at the bottom of the mask.
        int end = -1;
        // Goes from left to right and keeps the last match, so a gap in the green does not end the
        // search early.
        for (int x = static_cast<int>(bar.xMin); x < static_cast<int>(bar.xMax); ++x)
            if (const Color pixel = shot.at(x, row); pixel.g > 150 && pixel.r < 170 && pixel.b < 60)
                end = x;
        return end;
    };
    const Bounds bar = findImage("survieBar_bg.png")->contentBounds();
    std::vector<int> ends;
    for (int eaten = 0; eaten <= 4; ++eaten) {
        hud.updateBar(eaten);
        frame();
        ends.push_back(fillEnd());
    }
    EXPECT_EQ(ends[0], -1);
    // The steps are compared from the second helping on, because ends[0] is -1, which is no place
    // on the bar.
    for (int eaten = 2; eaten <= 4; ++eaten)
        EXPECT_NEAR(ends[eaten] - ends[eaten - 1], ends[2] - ends[1], 1) << eaten << " eaten";
    // On a bar 200 pixels wide, a step must exceed 24 pixels, and the last fill must end within 30
    // pixels of the right edge.
    EXPECT_GT(ends[2] - ends[1], 0.12F * bar.size().width) << "each helping shows";
    EXPECT_GT(ends[4], bar.xMax - 0.15F * bar.size().width) << "all eaten fills the trough to its end";
}

TEST_F(HudTest, ThePauseMenuHoldsPlayAndItsMusicUntilItIsResumed)
{
    // Both are references to running counts, so they can be read again after each step without
    // asking anew.
    const int& pauses = count(events.onPauseEvent);
    const int& resumes = count(events.onResumeEvent);
    kit.audioManager.changePiste("music/survie");
    for (const char* way : {"btnresume_en.png", "btnClose.png"}) {
        frames(kFramesPerSecond);
        pressBackKey();
        // One pause is open and not yet answered; after either button the two counts are level
        // again.
        EXPECT_EQ(pauses, resumes + 1);
        EXPECT_TRUE(music().isPaused);
        tapImage(way);
        EXPECT_EQ(pauses, resumes);
        EXPECT_FALSE(music().isPaused);
    }
}

TEST_F(HudTest, EachWayOutRaisesItsEventAndResumesNothing)
{
    const int& resumes = count(events.onResumeEvent);
    for (const auto& [button, event] : {std::pair{"btnrestart_en.png", &events.onRestartEvent},
                                        {"btnlevelselect_en.png", &events.onQuitEvent},
                                        {"btnbigbook_en.png", &events.onQuitToBigbookEvent}}) {
        // Every round counts a different event, so 1 is expected each time, while the resumes are
        // added up over all three rounds.
        const int& raised = count(*event);
        tap(hud.headerBar().backButton());
        tapImage(button);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(find<Popup>(), nullptr);
        EXPECT_FALSE(kit.core.run.androidKeyActive);
    }
    EXPECT_EQ(resumes, 0);
}

TEST_F(HudTest, TheSimplePauseOnlyResumes)
{
    stage.add<PausePopup>(kit, scaling, PausePopup::Form::Simple);
    EXPECT_TRUE(showsText(text("pause")));
    EXPECT_EQ(findImage("btnrestart_en.png"), nullptr);
    tapImage("btnresume_en.png");
    EXPECT_EQ(find<Popup>(), nullptr);
}

TEST_F(HudTest, ADefeatSaysWhyAndHasNoWayBack)
{
    using enum Defeat::Kind;
    // The same creature is passed each time, but the text for AllDown does not name it.
    for (const auto& [kind, textId] : {std::pair{AllDown, "defeat_allko"},
                                       {TimeUp, "defeat_time_barka"},
                                       {LinkedDown, "defeat_ko_barka"},
                                       {Caught, "defeat_poursuite_barka"}}) {
        hud.showDefeat({kind, CreatureId::Barka});
        EXPECT_TRUE(showsText(text(textId)));
        EXPECT_EQ(findImage("btnresume_en.png"), nullptr);
        EXPECT_EQ(find<Popup>()->closeButton(), nullptr);
        EXPECT_TRUE(music().isPaused);

        // The music is held at first; within these frames the defeat's own track takes over,
        // unpaused and with a loop count of 0.
        frames(4);
        EXPECT_EQ(music().file.stem(), "lose");
        EXPECT_EQ(music().loops, 0);
        EXPECT_FALSE(music().isPaused);
        tapImage("btnrestart_en.png");
    }
}

} // namespace
} // namespace vb::test
