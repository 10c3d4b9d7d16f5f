/*
 * Plays whole battles and checks how they end: what a win pays and stores, where a loss, pause,
 * quit or restart leads, and what stays visible on screen. Most tests write their level as inline
 * XML, kill robots directly or let fight.playUntil play, then read the outcome from save,
 * kit.core.run, the screen or the analytics log. Recruiting, purse and analytics are set up before
 * a battle opens, and a robot has to be on the field before it can be killed. CelebrationTest
 * repeats one layout check per device, and BrawlTest one random fight per seed.
 */
#include "level/bataille/LevelBataille.h"

#include "interface/HeaderBar.h"
#include "interface/ProgressBar.h"
#include "interface/modal/VRBPopup.h"
#include "level/hud/EndGamePopup.h"
#include "play/action/IdleAction.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Key;
using testing::Le;

// Holds the steps that the battle tests share; BrawlTest builds on it too. Results are read from
// save rather than from the level, so they show what was really kept.
class LevelBatailleTest : public FightTest {
protected:
    /// Three parts of one wave each.
    void open(const std::string& enemies, LevelId id = {1, 2}, std::pair<int, int> synapses = {33, 33})
    {
        // The enemies go in as they are, so several enemy() texts can be joined into one wave.
        // With 20 XP a part, a creature present for all three parts ends with 60, and with 40 when
        // the last part is not stored.
        const auto part = fmt::format(R"(<part xp_value="20"><wave cooldown_duration="1">{}</wave></part>)", enemies);
        // Placeholder {2} stands three times, so the parts are identical. The default synapses
        // have equal bounds, 33 and 33, which fixes the payment and lets tests compare with
        // exactly 33.
        fight.openBattle(fmt::format(R"(<mode synapse_min="{0}" synapse_max="{1}">
                                          <level bg_asset="garden_a">{2}{2}{2}</level></mode>)",
                                     synapses.first, synapses.second, part),
                         id);
    }

    // Counts from 1: it reads 2 after the first celebration and 3 in the last part. The cast is
    // unchecked, so the open level must be a LevelBataille.
    std::size_t part() const { return static_cast<LevelBataille&>(fight.level()).partCounter(); }
    // Leaves out robots whose fall is still playing, so front() is one that can still be killed.
    std::vector<VaskTracker*> robots() const { return machines().listAlive<VaskTracker>(); }
    bool awaitRobots(std::size_t count = 1)
    {
        return runUntil([&] { return robots().size() >= count; });
    }

    /// Destroys robots as they come, and stops as the last part's first one does.
    void skipToLastPart()
    {
        // With one robot a wave this kills the robots of parts 1 and 2, then stops with part() at
        // 3 and the third robot alive for the test to deal with. Waiting comes first in the
        // condition, because the field is empty during a celebration and front() needs a robot.
        // The loop also ends if none comes in time.
        while (awaitRobots() && part() < 3)
            robots().front()->die();
    }

    void leaveBy(std::string_view button, SceneId expected)
    {
        tapImage(button);
        // Waiting for a loading scene first matters for a restart, which goes from Bataille to
        // Bataille: without it the next wait would be satisfied at once by the scene being left.
        // Either loading scene will do, since some exits show a hint.
        runUntil([&] { return isAt(SceneId::Loading) || isAt(SceneId::LoadingHint); });
        // A failed ASSERT returns from this helper alone, which is also why it must return void;
        // the calling test runs on.
        ASSERT_TRUE(runUntil([&] { return isAt(expected); }));
    }

    std::string analytics() const
    {
        // A log that cannot be read counts as empty text, so a search for an event in it finds
        // nothing.
        return readFile(platform.directories.documents / "analytics.jsonl", kLargestContentFile).value_or("");
    }
    // A level without a record in the save gives null and counts as locked.
    bool isUnlocked(LevelId id) const { return save.getLevel(id) && save.getLevel(id)->unlocked; }

    /// Wins the last level of chapter 1 with every creature up; `meanwhile` comes just before the last robot falls.
    void winTheChapter(const std::function<void()>& meanwhile = [] {})
    {
        open(enemy("vt_1"), kChapterEnd);
        skipToLastPart();
        meanwhile();
        // Returns before a frame has run on the death, so the caller chooses what to wait for: the
        // gears, a delay or a tap.
        robots().front()->die();
    }
    bool isStored(LevelId id) const
    {
        // True when every piece of the win is there together: three gears, the first level that
        // this one opens, and Crunch's 3 x 20 XP. Checking a single piece would miss a win stored
        // by halves. The at(0) needs a level that opens at least one other.
        return save.getLevel(id) && save.getLevel(id)->best == 3 && isUnlocked(game.data.gameMap.openedBy(id).at(0)) &&
               save.getVaskBimble(kCrunch)->xp == 60;
    }
    bool awaitGears()
    {
        return fight.playUntil([&] { return findImage("gear3.png") != nullptr; });
    }
    long saveErrors() { return backend.log().timesSaid("SQLLite error"); }

    /// The share of the box round the machine's figure that changes on screen when it is hidden.
    float shareInSight(Machine& machine)
    {
        const Bounds box = machine.drawnFigure();
        // No frame() runs between the two screenshots, so nothing moves and the pixels that differ
        // are those where the figure really shows. Parts covered by something else stay the same
        // in both.
        const Screenshot shown = screenshot();
        bool& isVisible = machine.sprite().isVisible;
        // The former value is kept and put back rather than set to true, because the game switches
        // this flag itself. For a sprite that is already hidden both pictures match and the share
        // is 0.
        const bool wasVisible = std::exchange(isVisible, false);
        const Screenshot hidden = screenshot();
        isVisible = wasVisible;
        int changed = 0;
        int total = 0;
        // The box is cut to the screen, since it may reach past the edges where there are no
        // pixels to read. A box wholly outside leaves total at 0, and the result is then 0 instead
        // of a division by zero.
        for (int y = std::max(0, static_cast<int>(box.yMin)); y < std::min(shown.height(), static_cast<int>(box.yMax));
             ++y)
            for (int x = std::max(0, static_cast<int>(box.xMin));
                 x < std::min(shown.width(), static_cast<int>(box.xMax)); ++x) {
                ++total;
                changed += shown.at(x, y) != hidden.at(x, y) ? 1 : 0;
            }
        // The total includes pixels of the box that the figure leaves empty, so even a figure in
        // full view stays below 1. For example, 50 changed pixels in a box of 200 give 0.25.
        return total == 0 ? 0 : static_cast<float>(changed) / static_cast<float>(total);
    }

    static constexpr LevelId kChapterEnd{1, 14};
};

TEST_F(LevelBatailleTest, TheFirstLevelIsWonByTouchesAndPaysOnce)
{
    // The expected amounts come from the same level data that the battle plays, so a change of its
    // rewards does not break the test.
    const auto file = BattleDescription::read(LevelDescription::load(kit, kFirstLevel), kit);
    fight.open(kFirstLevel);
    EXPECT_FALSE(backend.idleTimer);
    // Waiting for the two popups one after the other also checks their order.
    EXPECT_TRUE(fight.playUntil([&] { return find<TutoPopup>(); }));
    EXPECT_TRUE(fight.playUntil([&] { return find<VRBPopup>(); }));
    EXPECT_EQ(robots().at(0)->str(), 1);
    ASSERT_TRUE(fight.playUntil([&] { return find<EndGamePopup>(); }));
    const int earned = save.getSynapses();
    EXPECT_GE(earned, file.synapse_min);

    // Time spent on the end popup and the way out through it must not pay again, hence the same
    // balance after both.
    seconds(10);
    leaveBy("btnClose.png", SceneId::LevelSelect);
    EXPECT_EQ(save.getSynapses(), earned);
    EXPECT_EQ(save.getLevel(kFirstLevel)->best, 3);
    EXPECT_TRUE(isUnlocked({1, 2}));
    EXPECT_EQ(save.getVaskBimble(kCrunch)->xp,
              file.parts[0].xp_value + file.parts[1].xp_value + file.parts[2].xp_value);
    EXPECT_EQ(save.getAbility(AbilityId::attack(kCrunch, 1))->xp, 3);
}

// The last robot of a part, and of the level, ends the fight: its whole fall must still be seen before it goes.
TEST_F(LevelBatailleTest, TheLastRobotStandingFallsInSightBeforeItGoes)
{
    fight.open(kFirstLevel);
    int falls = 0;
    for (;;) {
        VaskTracker* fallen = nullptr;
        ASSERT_TRUE(fight.playUntil([&] {
            const auto all = machines().list<VaskTracker>();
            // Looks through list, not listAlive, because the fallen robot is wanted. It counts
            // once it is alone on the field, which makes it the last of its wave.
            fallen = all.size() == 1 && !all.front()->isAlive() ? all.front() : nullptr;
            // A fall is preferred when a popup is found in the same frame, so the level's final
            // fall is still measured. The popup alone ends the outer loop.
            return fallen || find<EndGamePopup>();
        }));
        if (!fallen)
            break;
        SCOPED_TRACE(fmt::format("fall {}", ++falls));
        // Compares addresses without touching the robot, which may already be gone.
        const auto isThere = [&] { return std::ranges::count(machines().list<VaskTracker>(), fallen) > 0; };
        // Read before the loop, because the robot can no longer be asked once it has left the
        // field.
        const int length = fallen->anim().last();
        int framesShown = 0;
        float leastInSight = 1;
        // isThere() has to come first: it keeps the next condition from using a robot that was
        // removed during the last frame. A change to another animation ends the loop too, and the
        // check that it is gone then fails.
        for (; isThere() && fallen->anim().anim().starts_with("lose"); frame()) {
            ++framesShown;
            // Samples every eighth frame in the first half of the fall, as each sample costs two
            // screenshots and a pass over the box. With a length of 40, frames 4 and 12 are
            // measured; 20 is no longer below the half.
            if (framesShown % 8 == 4 && framesShown < length / 2)
                leastInSight = std::min(leastInSight, shareInSight(*fallen));
        }
        EXPECT_FALSE(isThere()) << "only its fall";
        EXPECT_EQ(framesShown, length);
        EXPECT_GE(leastInSight, 0.2F);
    }
    EXPECT_EQ(falls, 5) << "three parts, and between the waves of the last two";
}

TEST_F(LevelBatailleTest, TheWholeWinIsInTheSaveBeforeAnyPopup)
{
    fight.recruitAll();
    open(enemy("vt_1"), {3, 2});
    awaitRobots();
    // Barka falls in part 1, so she is missing when parts 1 and 2 are celebrated. Of the 3 x 20 XP
    // she gets just the last part's 20, while Crunch gets 60.
    fight.creature(kBarka).die();
    skipToLastPart();
    // The first two parts have given XP by now but no synapses; those come with the win.
    EXPECT_EQ(save.getSynapses(), 0);
    robots().front()->die();
    // One frame is enough for the whole win to be stored, so closing the game before the popup
    // opens loses nothing.
    frame();

    EXPECT_EQ(find<EndGamePopup>(), nullptr);
    EXPECT_EQ(save.getLevel({3, 2})->best, 2);
    EXPECT_TRUE(isUnlocked({3, 3}));
    EXPECT_EQ(save.getSynapses(), 33);
    EXPECT_EQ(save.getVaskBimble(kCrunch)->xp, 60);
    EXPECT_EQ(save.getVaskBimble(kBarka)->xp, 20) << "she missed both celebrations";
    EXPECT_EQ(save.getAbility(AbilityId::attack(kOoble, 1))->xp, 3 + 3 + 1);
    // Level {3, 2} does not end its chapter; a win on {1, 14} sets this to 1.
    EXPECT_EQ(kit.core.run.ChapterCompleted, 0);
}

TEST_F(LevelBatailleTest, AWinReportsHowItWasPlayed)
{
    // Started before the battle opens, or the startLevel event would be missing from the log.
    platform.analytics.start("key");
    for (const CreatureId creature : kCreatures)
        fight.recruit(AbilityId::attack(creature, 4));
    fight.recruit(AbilityId::defence(kCrunch, 2));
    kit.purse.add(100);
    open(enemy("vt_1"), {1, 14});
    skipToLastPart();
    // Both are used in the last part, while its robot still stands, so that the win has a defence
    // and a gadget to report.
    tap(fight.level().hud().defenceButton());
    tap(fight.level().hud().gadgetButton(GadgetId::Slower));
    ASSERT_TRUE(fight.playUntil([&] { return find<EndGamePopup>(); }));

    // The set must match as a whole, so an achievement too many fails as surely as one missing.
    EXPECT_THAT(save.getAllAchievements(),
                testing::UnorderedElementsAre("complete_level_1_14", "complete_level_with_def2_crunch",
                                              "complete_level_with_gadget1", "mastery_powertrio", "xp_all_2"));
    EXPECT_EQ(kit.core.run.ChapterCompleted, 1);
    // Finishing chapter 1 turns the level selector to chapter 2.
    EXPECT_EQ(kit.core.run.LevelSelectorChapter, 2);
    for (const char* logged : {"startLevel", R"("gadget1Used":"1")", R"("gears":"3")", R"("crunchDef":"vb_1_def_2")"})
        EXPECT_THAT(analytics(), HasSubstr(logged));
}

TEST_F(LevelBatailleTest, ACelebrationRaisesTheLevelKeepsTheShareOfHitPointsAndGivesControlBack)
{
    // From 35 XP, the 20 of the first part lead to 55, which is enough for level 2.
    game.data.vbDataController.updateVbXp(kCrunch, 35);
    open(enemy("vt_1"));
    awaitRobots();
    const double before = crunch().hp_value();
    // Half the hit points are taken so that the share can be followed: with invented numbers, 50
    // of 100 must become 60 of 120 when the level raises the maximum.
    crunch().loseHp(before / 2);
    // The confusion is still on him when the celebration starts, and he must have control again
    // once it is over.
    afflict(crunch(), EffectType::Confuse, 0, 2);
    robots().front()->die();
    frames(2);
    EXPECT_TRUE(crunch().invincible && !crunch().enabledControl());

    // The counter reaching 2 marks the end of the celebration, so what follows describes the
    // creature as it enters the next part.
    ASSERT_TRUE(runUntil([&] { return part() == 2; }));
    EXPECT_EQ(crunch().data().lvl, 2);
    EXPECT_GT(crunch().hp_value(), before);
    EXPECT_EQ(crunch().hp(), crunch().hp_value() / 2);
    EXPECT_TRUE(!crunch().invincible && crunch().enabledControl());
}

TEST_F(LevelBatailleTest, ARobotDiesAndIsCountedOnce)
{
    // Two robots are needed: if the first one's death were counted twice, the wave would seem
    // beaten and the state would leave Game.
    open(enemy("vt_1", 4) + enemy("vt_1", 6));
    awaitRobots(2);
    VaskTracker& robot = *robots().front();
    // Three causes of death hit the same robot: lost hit points, a direct die() and an explosion.
    robot.loseHp(1000);
    robot.die();
    afflict(robot, EffectType::Explode, 1);
    frames(5);
    EXPECT_EQ(fight.level().state(), StateId::Game);
    EXPECT_EQ(timesPlayed("vt_death"), 1);
}

TEST_F(LevelBatailleTest, GadgetsReachTheRobotsThatWereUpAndCostTheirPrice)
{
    // The purse receives exactly the sum of the prices. Using each gadget once must bring it to 0,
    // which the last check relies on.
    for (const GadgetDescription& gadget : save.getItems().gadgets)
        kit.purse.add(gadget.activation_cost);
    // Called for its effect on the save; the gadget it returns is not needed.
    save.getNewUnlockedGadget({2, 4});
    save.getNewUnlockedGadget({3, 4});
    fight.openEmptyField();
    const VaskTracker& early = dummy({900, 400});
    const auto use = [&](GadgetId gadget) {
        const GadgetButton& button = fight.level().hud().gadgetButton(gadget);
        // A gadget still cooling would not answer the tap, so the wait comes first.
        runUntil([&] { return !button.isCooling(); });
        tap(button);
    };

    use(GadgetId::Slower);
    // Placed after the tap, so the slowing must pass it by although it is on the field while the
    // effect lasts.
    const VaskTracker& late = dummy({100, 400});
    seconds(1);
    EXPECT_TRUE(early.effects().has(EffectType::Slow));
    EXPECT_FALSE(late.effects().has(EffectType::Slow));

    afflict(*robots().back(), EffectType::Weaken, 0.5, 60);
    use(GadgetId::Stunner);
    seconds(1);
    EXPECT_TRUE(late.effects().has(EffectType::Stun)) << "it makes room for itself";

    use(GadgetId::Dismantler);
    seconds(1);
    // The effect value is a share of the full hit points: at 0.3, a robot with 200 would lose 60.
    EXPECT_NEAR(lossOf(early) / early.hp_value(), save.getItems().gadget(GadgetId::Dismantler).effect.effect_value,
                1e-6);
    EXPECT_EQ(save.getSynapses(), 0);
}

TEST_F(LevelBatailleTest, IsLostOnceWhenTheWholeTeamIsDownAndCanBeRestarted)
{
    platform.analytics.start("key");
    fight.recruitAll();
    open(enemy("vt_9", 2) + enemy("vt_11", 5) + enemy("vt_13", 4), kFirstLevel);
    awaitRobots();
    for (VaskBimble* creature : fight.level().creatures())
        creature->die();
    ASSERT_TRUE(runUntil([&] { return find<PausePopup>(); }));
    // Sets the game running again under the popup, giving the finished level a chance to report
    // its loss a second time.
    kit.core.scheduler.start();
    seconds(3);
    EXPECT_EQ(findAll<PausePopup>().size(), 1U);
    EXPECT_THAT(analytics(), HasSubstr("failedLevel"));

    leaveBy("btnrestart_en.png", SceneId::Bataille);
    EXPECT_EQ(fight.level().id(), kFirstLevel);
    EXPECT_EQ(fight.level().verdict(), Verdict::Undecided);
    // The loss must leave the next level locked, restart or not.
    EXPECT_FALSE(isUnlocked({1, 2}));
}

TEST_F(LevelBatailleTest, BossesBeatABeginnerWhoThenGoesToTheBook)
{
    open(enemy("vt_9", 2) + enemy("vt_11", 5));
    ASSERT_TRUE(fight.playUntil([&] { return find<PausePopup>(); }));
    EXPECT_TRUE(showsText(text("defeat_allko")));
    leaveBy("btnbigbook_en.png", SceneId::BigBook);
    // A lost level leaves no record at all, so the lookup gives null.
    EXPECT_FALSE(save.getLevel({1, 2}));
}

TEST_F(LevelBatailleTest, AWinStandsWhenTheLastRobotTakesTheLastCreatureWithIt)
{
    fight.recruitAll();
    open(enemy("vt_1"));
    skipToLastPart();
    // Personnage covers both sides, so the last robot and all the creatures die with no frame
    // between them. The win must take precedence over the loss, though it is worth a single gear.
    for (Personnage* fighter : machines().list<Personnage>())
        fighter->die();
    seconds(4);
    EXPECT_NE(find<EndGamePopup>(), nullptr);
    EXPECT_EQ(find<PausePopup>(), nullptr);
    EXPECT_EQ(save.getLevel({1, 2})->best, 1);
}

TEST_F(LevelBatailleTest, AWinIsKeptOnASaveThatOwesSynapses)
{
    // Written straight into the save before the battle opens, so the win is paid to a player whose
    // stored synapses are far below zero.
    sql("UPDATE Joueur SET synapsesDelta = -1000");
    winTheChapter();
    ASSERT_TRUE(awaitGears());
    EXPECT_TRUE(isStored(kChapterEnd));
    EXPECT_EQ(save.getSynapses(), 33);
    EXPECT_EQ(fight.level().hud().headerBar().counter().text(), "33");
    EXPECT_EQ(kit.core.run.ChapterCompleted, 1);
}

TEST_F(LevelBatailleTest, AWinWaitsForASaveThatAnotherProgramHolds)
{
    SqlDatabase other(saveFile());
    // The lock is taken in the last part because the earlier celebrations store XP as well and
    // would already run into it. An exclusive transaction keeps other connections from writing
    // until it ends.
    winTheChapter([&] { other.execute("BEGIN EXCLUSIVE"); });
    seconds(1.5);
    EXPECT_EQ(find<EndGamePopup>(), nullptr);
    other.execute("COMMIT");

    ASSERT_TRUE(awaitGears());
    EXPECT_TRUE(isStored(kChapterEnd));
    EXPECT_EQ(save.getSynapses(), 33);
    EXPECT_TRUE(showsText("+20 XP"));
    // The save stays locked for over a second, yet the whole wait leaves a single error in the
    // log.
    EXPECT_EQ(saveErrors(), 1);
}

TEST_F(LevelBatailleTest, ALevelLeftWhileItsWinWaitsForTheSaveWaitsToo)
{
    SqlDatabase other(saveFile());
    winTheChapter([&] { other.execute("BEGIN EXCLUSIVE"); });
    tap(fight.level().hud().headerBar().backButton());
    tapImage("btnlevelselect_en.png");
    seconds(1);
    // The request to leave is held back, not dropped: the scene stays while the save is locked and
    // changes after the commit without another tap.
    EXPECT_FALSE(platform.scenes.isChanging() || isAt(SceneId::Loading) || isAt(SceneId::LevelSelect));
    other.execute("COMMIT");

    ASSERT_TRUE(runUntil([&] { return isAt(SceneId::LevelSelect); }));
    EXPECT_TRUE(isStored(kChapterEnd));
}

TEST_F(LevelBatailleTest, AWinThatCannotBeStoredShowsNothingAsKept)
{
    platform.analytics.start("key");
    breakSave(SaveRefusal::Change::Update, "Levels");
    winTheChapter();
    ASSERT_TRUE(awaitGears());
    EXPECT_FALSE(save.getLevel(kChapterEnd));
    // The last part's 20 XP are refused along with the level's record, although the update that
    // fails is on another table: the win is stored whole or not at all.
    EXPECT_EQ(save.getVaskBimble(kCrunch)->xp, 40) << "the celebrations of the first two parts are stored";
    EXPECT_EQ(save.getSynapses(), 0);
    EXPECT_TRUE(showsText("+0 XP"));
    EXPECT_EQ(fight.level().hud().headerBar().counter().text(), "0");
    EXPECT_EQ(kit.core.run.ChapterCompleted, 0) << "the map tells of no chapter's end";
    EXPECT_EQ(saveErrors(), 1);
    EXPECT_THAT(analytics(), testing::Not(HasSubstr("completeLevel"))) << "nor do the analytics";
}

TEST_F(LevelBatailleTest, APauseFreezesEvenAPushAndLeadsBackOrOut)
{
    open(enemy("vt_1"));
    awaitRobots();
    // A push is started just before the pause, so that both fighters have a movement under way
    // that could slip through it.
    afflict(crunch(), EffectType::Repel, 20, 0, robots().front());
    pressBackKey();
    const auto places = [&] { return std::pair(crunch().position(), robots().front()->position()); };
    const auto before = places();
    seconds(2);
    EXPECT_EQ(places(), before);

    tapImage("btnresume_en.png");
    frames(3);
    // The push takes up again where it stopped, with both fighters left of where the pause held
    // them.
    EXPECT_LT(crunch().position().x, before.first.x);
    EXPECT_LT(robots().front()->position().x, before.second.x);

    tap(fight.level().hud().headerBar().backButton());
    leaveBy("btnlevelselect_en.png", SceneId::LevelSelect);
}

TEST_F(LevelBatailleTest, EachWinDrawsItsSynapsesBetweenTheLevelsMinimumAndMaximum)
{
    constexpr int kLeast = 10;
    constexpr int kMost = 12;
    std::map<int, int> timesPaid;
    for (int win = 0; win < 18; ++win) {
        // The save carries over from win to win, so the payment is the difference in the balance.
        const int before = save.getSynapses();
        open(enemy("vt_1"), {1, 2}, {kLeast, kMost});
        skipToLastPart();
        robots().front()->die();
        ASSERT_TRUE(runUntil([&] { return find<EndGamePopup>(); }));
        leaveBy("btnClose.png", SceneId::LevelSelect);
        ++timesPaid[save.getSynapses() - before];
    }
    // A map is sorted by key, so this demands exactly 10, 11 and 12. If the three amounts are
    // equally likely, 18 wins miss one of them in about 0.2% of runs, from 3 x (2/3)^18.
    EXPECT_THAT(timesPaid, ElementsAre(Key(kLeast), Key(kLeast + 1), Key(kMost)));
}

TEST_F(LevelBatailleTest, OneQuitInTenShowsAHint)
{
    fight.openEmptyField();
    int hints = 0;
    for (int quit = 0; quit < 60; ++quit) {
        kit.core.events.onQuitEvent.trigger();
        ASSERT_TRUE(runUntil([&] { return isAt(SceneId::Loading) || isAt(SceneId::LoadingHint); }, 30));
        // The flag adds 0 or 1.
        hints += isAt(SceneId::LoadingHint);
        ASSERT_TRUE(runUntil([&] { return isAt(SceneId::LevelSelect); }));
        // Each quit ends on the level selection, so a field must be opened again for the next one.
        fight.openEmptyField();
    }
    // One in ten of 60 quits makes 6 on average; the wide bounds leave room for chance.
    EXPECT_THAT(hints, AllOf(Ge(2), Le(12)));
}

TEST_F(LevelBatailleTest, EveryThirdRestartShowsAHint)
{
    fight.open(kFirstLevel);
    // The fourth restart shows the plain scene again, so the hint belongs to the third one and
    // does not stay on afterwards.
    for (const SceneId loading : {SceneId::Loading, SceneId::Loading, SceneId::LoadingHint, SceneId::Loading}) {
        kit.core.events.onRestartEvent.trigger();
        EXPECT_TRUE(runUntil([&] { return isAt(loading); }, 30));
        ASSERT_TRUE(runUntil([&] { return isAt(SceneId::Bataille); }));
    }
}

/// A celebration on a screen of each shape.
class CelebrationTest : public GameTest, public testing::WithParamInterface<Device> {
protected:
    // The device is chosen while the fixture is built, so the whole game starts with that screen.
    CelebrationTest() : GameTest(GetParam()) {}

    std::vector<const DisplayObject*> hudButtons() const
    {
        // Asked of the current level on every call, so the pointers are meant for use at once and
        // not for keeping.
        const BattleHud& hud = fight.level().hud();
        std::vector<const DisplayObject*> buttons{&hud.defenceButton()};
        for (const GadgetId gadget : kGadgets)
            buttons.push_back(&hud.gadgetButton(gadget));
        return buttons;
    }

    Fight fight{*this};
};

TEST_P(CelebrationTest, WhatTheTeamGainsLeavesTheButtonsInSight)
{
    fight.recruitAll();
    const std::string part = R"(<part xp_value="20"><wave cooldown_duration="1">
                                  <enemy name="vt_1" position="2" spawn_delay="0"/></wave></part>)";
    fight.openBattle(fmt::format(R"(<mode synapse_min="0" synapse_max="0"><level bg_asset="garden_a">{0}{0}{0}</level>
                                    </mode>)",
                                 part));
    ASSERT_TRUE(runUntil([&] { return !fight.level().field().machines.listAlive<VaskTracker>().empty(); }));
    // Whoever fights on the right celebrates there, beside the gadgets.
    for (VaskBimble* creature : fight.level().creatures())
        fight.drag(*creature, {900, creature->position().y});
    // The drags need time to be walked; the robot must not die before all creatures stand at x =
    // 900.
    ASSERT_TRUE(
        runUntil([&] { return std::ranges::all_of(fight.level().creatures(), &ActionMachine::isDoing<IdleAction>); }));
    fight.level().field().machines.listAlive<VaskTracker>().at(0)->die();
    ASSERT_TRUE(runUntil([&] { return fight.level().state() == StateId::Celebration; }));

    // A bar takes a third of a second to rise into place as it fades in.
    constexpr int kFramesToSettle = 12;
    std::map<const ProgressBar*, int> framesShown;
    int settled = 0;
    ASSERT_TRUE(runUntil([&] {
        for (const ProgressBar* bar : findAll<ProgressBar>()) {
            // Each bar is checked exactly once, on its twelfth frame. Earlier it is still rising
            // and its place means nothing.
            if (++framesShown[bar] != kFramesToSettle)
                continue;
            ++settled;
            for (const DisplayObject* button : hudButtons())
                EXPECT_FALSE(bar->contentBounds().overlaps(button->contentBounds()));
        }
        return fight.level().state() == StateId::Game;
    }));
    // Without this, a celebration that shows no bars would pass unnoticed.
    EXPECT_GE(settled, 3);
}

// The model becomes part of the test's name, so a failure tells which screen it happened on.
// GoogleTest accepts letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(OnEachDevice, CelebrationTest, testing::Values(Device::tablet(), Device::phone()),
                         [](const auto& each) { return each.param.model; });

/// Any team against any robots, with a finger that also strays all over the field and its buttons.
class BrawlTest : public LevelBatailleTest, public testing::WithParamInterface<int> {};

TEST_P(BrawlTest, AlwaysComesToAVerdict)
{
    constexpr std::array kRobots{"vt_1",  "vt_2", "vt_3",  "vt_4",  "vt_5b", "vt_6",
                                 "vt_7b", "vt_8", "vt_10", "vt_12", "vt_13", "vt_14"};
    // All choices come from this one generator, so a seed gives the same team, robots and gestures
    // again.
    Random dice(GetParam());
    for (const CreatureId creature : kCreatures) {
        fight.recruit(AbilityId::attack(creature, dice.between(1, 4)));
        fight.recruit(AbilityId::defence(creature, dice.between(1, 2)));
        game.data.vbDataController.updateVbXp(creature, 5000);
    }
    kit.purse.add(500);
    for (const LevelId bringingAGadget : {LevelId{2, 4}, LevelId{3, 4}})
        save.getNewUnlockedGadget(bringingAGadget);
    std::string enemies;
    // Every position gets one robot, with a delay growing by half a unit per position: 0.5, 1, 1.5
    // and so on.
    for (int position = 1; position <= WaveEnemy::kPositions; ++position)
        enemies += enemy(kRobots[dice.between(0, kRobots.size() - 1)], position, position / 2.0);
    open(enemies);

    // A win is recognised by its popup, a loss by the verdict.
    const auto isOver = [&] { return find<EndGamePopup>() || fight.level().verdict() == Verdict::Lost; };
    const auto anywhere = [&] {
        return Vector2D{static_cast<float>(dice.between(0, 1023)), static_cast<float>(dice.between(250, 767))};
    };
    // Each round gives the fight a short stretch of play and then strays once. The 600 rounds are
    // a ceiling that turns an endless fight into a failure.
    for (int second = 0; second < 600 && !fight.playUntil(isOver, 1); ++second) {
        tap(dice.between(0, 1) ? fight.level().hud().defenceButton()
                               : fight.level().hud().gadgetButton(kGadgets[dice.between(0, 2)]));
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated and two draws in one call could swap between compilers.
        const Vector2D from = anywhere();
        // The tap may have ended the fight, so this is asked again before the drag.
        if (!isOver())
            drag(from, anywhere(), 3);
    }
    EXPECT_TRUE(isOver());
}

// The end of the range is left out, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, BrawlTest, testing::Range(1, 6));

} // namespace
} // namespace vb::test
