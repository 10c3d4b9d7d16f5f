/*
 * Opens the game's popups over a live stage and checks what they hold back while they are up:
 * touches to what lies beneath, the back key and, for some kinds, the running game. Popups are
 * opened with open() and closed with close(), which taps the close picture as a player would.
 * Effects are read from event counters, the androidKeyActive flag, the sounds played and the
 * pictures and texts on stage. Later tests look at the contents of single kinds.
 */
#include "interface/SegmentBar.h"
#include "interface/modal/ChapterCompletePopup.h"
#include "interface/modal/MasteryPopup.h"
#include "interface/modal/NewGadget.h"
#include "interface/modal/NewVaskBimble.h"
#include "interface/modal/SimplePopup.h"
#include "interface/modal/SpecificPopup.h"
#include "interface/modal/TutoPopup.h"
#include "interface/modal/VRBPopup.h"
#include "interface/modal/YesNoPopup.h"
#include "support/KitTest.h"

namespace vb::test {
namespace {

using testing::IsSupersetOf;

class PopupTest : public KitTest {
protected:
    template <class T, class... Args>
    T& open(Args... args)
    {
        return stage.add<T>(kit, scaling, args...);
    }

    void close() { tapImage("btnClose.png"); }

    /// A button that fills the screen.
    const int& addButtonBeneath()
    {
        // Covers the whole screen, so a touch that a popup lets through is counted wherever it
        // lands.
        kit.core.touchInteraction.addButtonBehavior(stage.addHitArea(scaling.screen()),
                                                    [this] { m_pressed.trigger(); });
        return count(m_pressed);
    }

private:
    EventDispatcher<> m_pressed;
};

TEST_F(PopupTest, EachHoldsUpItsShareOfTheGameUntilItIsClosed)
{
    struct Kind {
        const char* name;
        std::function<void()> open;
        // Also decides the sounds: the kinds that hold the back key play popup_open and
        // popup_close, the other two play neither.
        bool holdsBackKey;
        bool pauses;
    };
    const std::vector<Kind> kinds{
        {"simple", [&] { open<SimplePopup>("Hello", "help"); }, true, false},
        {"specific", [&] { open<SpecificPopup>("Hello", "s_barka"); }, true, true},
        {"tutorial", [&] { open<TutoPopup>(TutoMode::Survie); }, true, true},
        {"robot", [&] { open<VRBPopup>("vrb_vt_2"); }, true, true},
        {"gadget", [&] { open<NewGadget>(GadgetId::Stunner, "music/levelSelect_2"); }, false, false},
        {"creature", [&] { open<NewVaskBimble>(CreatureId::Barka, "music/levelSelect_1"); }, false, false},
        {"chapter", [&] { open<ChapterCompletePopup>(1); }, true, false},
        {"mastery", [&] { open<MasteryPopup>(AbilityId{}, false); }, true, false},
    };
    const int& presses = addButtonBeneath();
    const int& backs = count(kit.core.events.onAndroidBack);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Counted anew for each kind, so both start at 0. The count of back presses is shared by
        // the kinds and needs a figure from before.
        const int& pauses = count(kit.core.events.onPauseEvent);
        const int& resumes = count(kit.core.events.onResumeEvent);
        const int soundsBefore = timesPlayed("popup_open") + timesPlayed("popup_close");
        const int backsBefore = backs;
        kind.open();
        // Falls on the button beneath; presses is checked once, after the last kind.
        tap(Vector2D{20, 750});
        EXPECT_EQ(bool(kit.core.run.androidKeyActive), !kind.holdsBackKey);
        // The flag counts as 0 or 1: a kind that pauses has sent one pause more than resumes while
        // it is open.
        EXPECT_EQ(pauses - resumes, kind.pauses);
        kit.core.run.androidKeyActive = true; // As a screen does when it is entered.
        // Even with the flag forced on, a popup that holds the key must swallow this press, while
        // the others let it through to onAndroidBack.
        pressBackKey();
        EXPECT_EQ(backs - backsBefore, !kind.holdsBackKey);
        frames(kFramesPerSecond);

        close();
        EXPECT_EQ(find<Popup>(), nullptr);
        EXPECT_TRUE(kit.core.run.androidKeyActive);
        // The resume comes with the closing, and a kind that never paused the game must not send
        // one.
        EXPECT_EQ(resumes, kind.pauses);
        EXPECT_EQ(timesPlayed("popup_open") + timesPlayed("popup_close") - soundsBefore, 2 * kind.holdsBackKey);
    }
    EXPECT_EQ(presses, 0);
}

TEST_F(PopupTest, TheBackKeyComesBackOnlyWhenTheLastPopupCloses)
{
    open<ChapterCompletePopup>(1);
    open<SimplePopup>("Over it");
    // One popup is still open after this, so the key has to stay off; a plain switch that each
    // closing turned on would fail here.
    close();
    EXPECT_FALSE(kit.core.run.androidKeyActive);
    close();
    EXPECT_TRUE(kit.core.run.androidKeyActive);
}

// A popup may open while a scene slides in, or when it is made; the scene's own switching on comes after.
TEST_F(PopupTest, NoSceneTurnsTheBackKeyOnUnderAPopup)
{
    const std::vector<std::pair<SceneId, SceneParams>> scenes{
        {SceneId::IntroGame, {}},
        {SceneId::Credits, {}},
        {SceneId::LevelSelect, {}},
        {SceneId::BigBook, {}},
        {SceneId::Bataille, {.level = {1, 1}}},
        {SceneId::Survie, {.level = {1, 4}}},
        {SceneId::Poursuite, {.level = {1, 5}}},
    };
    const int& backs = count(kit.core.events.onAndroidBack);
    for (const auto& [scene, params] : scenes) {
        SCOPED_TRACE(nameOf(scene));
        kit.transition.toScreen(scene, params);
        ASSERT_TRUE(runUntil([&] { return platform.scenes.isChanging(); }));
        // Opened in the middle of the change, so the scene finishes entering with the popup
        // already up.
        open<SimplePopup>("Wait");
        ASSERT_TRUE(runUntil([&] { return isAt(scene); }));
        const int backsBefore = backs;
        pressBackKey();
        EXPECT_EQ(backs, backsBefore);
        // The number of popups differs by scene, so they are closed until no close button is left;
        // only then must the key be back.
        while (findImage("btnClose.png"))
            close(); // With those that the scene opened itself.
        EXPECT_TRUE(kit.core.run.androidKeyActive);
        frames(kFramesPerSecond);
    }
}

TEST_F(PopupTest, AButtonHeldWhileAPopupOpensDoesNotFire)
{
    const int& presses = addButtonBeneath();
    touch(TouchPhase::Began, {20, 750});
    open<SimplePopup>("Hello");
    // The finger goes down and up at the same point of the button, which would be a full press had
    // the popup not opened in between.
    touch(TouchPhase::Ended, {20, 750});
    EXPECT_EQ(presses, 0);
}

TEST_F(PopupTest, WhatFollowsASimplePopupMayOpenAnother)
{
    // The second popup opens out of the closing of the first. Letting go of the back key for the
    // first must not undo the hold of the second.
    open<SimplePopup>("First", "", [&] { open<SimplePopup>("Second"); });
    close();
    EXPECT_FALSE(showsText("First"));
    EXPECT_TRUE(showsText("Second"));
    EXPECT_FALSE(kit.core.run.androidKeyActive);
}

TEST_F(PopupTest, AQuestionStaysOpenOnYesAndClosesOnNo)
{
    std::string answers;
    auto& popup = open<YesNoPopup>("Really?");
    // No handler is attached yet, so this yes must do nothing and leave the question open for the
    // taps that follow.
    tapImage("p1_btnconfirm.png");
    popup.attachYes([&] { answers += "yes "; });
    popup.attachNo([&] { answers += "no"; });
    tapImage("p1_btnconfirm.png");
    tapImage("p1_btncancel.png");
    EXPECT_EQ(answers, "yes no");
    EXPECT_EQ(find<Popup>(), nullptr);
}

TEST_F(PopupTest, TheTutorialShowsOnlyTheArrowsThatLeadSomewhere)
{
    const auto expectPage = [&](int page, bool hasBack, bool hasNext) {
        EXPECT_TRUE(showsText(text(fmt::format("tuto_poursuite_{}", page))));
        EXPECT_NE(findImage(fmt::format("poursuite_{}.png", page)), nullptr);
        // Turning a page must replace the text; one left behind would make two boxes.
        EXPECT_EQ(findAll<CenteredTextbox>().size(), 1U);
        EXPECT_EQ(findImage("tuto_backward.png") != nullptr, hasBack);
        EXPECT_EQ(findImage("tuto_forward.png") != nullptr, hasNext);
    };
    open<TutoPopup>(TutoMode::Poursuite);
    expectPage(1, false, true);
    tapImage("tuto_forward.png");
    // Two steps forward from page 1 reach page 3, the last, where the forward arrow goes.
    tapImage("tuto_forward.png");
    expectPage(3, true, false);
    tapImage("tuto_backward.png");
    expectPage(2, true, true);
    close();

    // Page 2 has both arrows in the normal mode, so their absence here is due to Navigation::None.
    open<TutoPopup>(TutoMode::Poursuite, 2, TutoPopup::Navigation::None);
    expectPage(2, false, false);
}

TEST_F(PopupTest, OnlyABossComesWithAWarning)
{
    // The ordinary robot has to come first: this popup stays open, and a warning from an earlier
    // boss would still be on the stage.
    open<VRBPopup>("vrb_vt_4");
    EXPECT_FALSE(showsText(text("boss_alert")));
    open<VRBPopup>("boss_vt_3");
    EXPECT_TRUE(showsText(text("boss_alert")));
}

TEST_F(PopupTest, ANewCreatureShowsAllItsMovesUnderItsOwnMusic)
{
    open<NewVaskBimble>(CreatureId::Ooble, "music/levelSelect_1");
    EXPECT_EQ(music().file.stem(), "newvask");
    // Played once through. The track handed to the popup takes over when it closes, and that one
    // loops forever.
    EXPECT_EQ(music().loops, 0);

    const Sprite& ooble = *find<Sprite>();
    std::set<std::string> clips;
    // The moves are shown one after another, so names are gathered over a long run. The set drops
    // repeats, and clips beyond those listed are allowed.
    for (int tick = 0; tick < 12'000; ++tick) {
        clips.insert(ooble.anim());
        frame();
    }
    EXPECT_THAT(clips, IsSupersetOf({"idle", "walk", "win", "atk1_begin", "atk4_end", "def1_begin", "def2_end"}));

    close();
    EXPECT_EQ(music().file.stem(), "levelSelect_1");
    EXPECT_EQ(music().loops, Mixer::kForever);
}

TEST_F(PopupTest, AStatisticLightsEveryTenthThatItHasBegun)
{
    // The number of lamps is the ratio in tenths, rounded up: 0.51 lights 6, exactly 0.5 lights 5,
    // and 0.01 already lights 1.
    for (const auto& [ratio, lamps] : {std::pair{0.0, 0}, {0.01, 1}, {0.5, 5}, {0.51, 6}, {1.0, 10}}) {
        stage.add<SegmentBar>(ratio);
        EXPECT_EQ(std::ranges::count_if(findAll<Image>(),
                                        [](const Image* lamp) { return lamp->path().ends_with("sk_up_active2.png"); }),
                  lamps);
        // The lamps are counted over the whole stage, so the bar has to go before the next one is
        // added.
        stage.removeChildren();
    }
}

TEST_F(PopupTest, EveryChapterButTheLastLeadsOnAndEarnsAnAchievement)
{
    open<ChapterCompletePopup>(2);
    // Finishing chapter 2 shows the picture of chapter 3.
    EXPECT_NE(findImage("chap3.jpg"), nullptr);
    close();
    open<ChapterCompletePopup>(5);
    EXPECT_TRUE(showsText(text("chapter_5_complete")));
    // An exact list: closing chapter 2 and opening chapter 5 leave just one achievement, so the
    // last chapter adds none.
    EXPECT_THAT(save.getAllAchievements(), testing::ElementsAre("complete_chapter2"));
}

TEST_F(PopupTest, MasteryNamesTheCreatureAndTheAttack)
{
    open<MasteryPopup>(AbilityId::attack(CreatureId::Barka, 3), true);
    // Barka goes by the number 2 in the names of texts and pictures, so its third attack is
    // vb_2_atk_3.
    EXPECT_TRUE(showsText(text("ability_allMaxed", "Barka", text("vb_2_atk_3_title"))));
    EXPECT_NE(findImage("mastery_vb_2.png"), nullptr);
}

} // namespace
} // namespace vb::test
