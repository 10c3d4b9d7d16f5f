/*
 * Tests survival, where Crunch must eat his helpings before the clock runs out while robots
 * attack. The fixture opens a small level of two helpings written in place, closes its first popup
 * and moves the food to a known spot; the tests then tap or drag creatures and follow the meal by
 * the clips eat_begin and eat_end and by the level's itemsEaten. A second helping has to be asked
 * for with serve() once the first is eaten. The level {1, 4} of the game is used where its own
 * file or clock matters.
 */
#include "level/survie/LevelSurvie.h"

#include "interface/modal/SpecificPopup.h"
#include "level/bataille/CoveredSigns.h"
#include "level/hud/EndGamePopup.h"
#include "play/action/GotoEatAction.h"
#include "play/machine/ItemSurvie.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

class LevelSurvieTest : public FightTest {
protected:
    // Barka joins before a level is opened, so the tests have a second creature that must not eat.
    LevelSurvieTest() { fight.recruit(AbilityId::attack(kBarka, 1)); }

    /// Two sandwiches for Crunch. It returns when the first is served.
    void open(const std::string& enemies, int time = 60)
    {
        // The smallest and largest reward are both 12, so a win pays exactly that and can be
        // compared.
        fight.openSurvival(fmt::format(
            R"(<mode synapse_min="12" synapse_max="12"><level bg_asset="garden_b" time="{}"><part xp_value="25">
                 <wave cooldown_duration="1">{}</wave>
                 <objects cooldown_duration="1"><object id="itemFood_crunch"/><object id="itemFood_crunch"/></objects>
               </part></level></mode>)",
            time, enemies));
        runUntil([&] { return find<SpecificPopup>(); });
        tapImage("btnClose.png");
        serve();
    }

    /// With robots that come too late to matter.
    void openQuietly(int time = 60) { open(enemy("vt_1", 4, 900) + enemy("vt_1", 6, 900), time); }

    /// Waits for the next helping, and moves it clear of everybody.
    void serve()
    {
        // An eaten helping can still be listed for a while, so being there is not enough. The
        // first goes to {800, 500}, the second, with one eaten, to {800, 600}.
        runUntil([&] { return food() && !food()->isEaten(); });
        food()->setPosition({800, 500 + 100.0F * static_cast<float>(level().itemsEaten())});
    }

    ItemSurvie* food() const
    {
        const auto items = machines().list<ItemSurvie>();
        // Null between two helpings: wait with serve() before using the result.
        return items.empty() ? nullptr : items.front();
    }

    // The cast holds only while the open level is a survival.
    LevelSurvie& level() const { return static_cast<LevelSurvie&>(fight.level()); }
    bool await(std::string_view clip)
    {
        return runUntil([&] { return crunch().isPlaying(clip); });
    }
};

TEST_F(LevelSurvieTest, TheFirstSurvivalIsWonByTouches)
{
    // Read from the level's own file, so that the numbers checked at the end follow it when it is
    // changed.
    const auto file = SurvivalDescription::read(LevelDescription::load(kit, {1, 4}), kit);
    fight.open({1, 4});
    EXPECT_TRUE(fight.playUntil([&] { return showsText(text("start_survie_crunch")); }));
    EXPECT_TRUE(fight.playUntil([&] { return find<TutoPopup>(); }));
    EXPECT_TRUE(fight.playUntil([&] { return showsText(text("end_survie_crunch")); }));
    EXPECT_TRUE(machines().listAlive<VaskTracker>().empty());
    ASSERT_TRUE(fight.playUntil([&] { return find<EndGamePopup>(); }));
    tapImage("btnClose.png");
    EXPECT_TRUE(runUntil([&] { return isAt(SceneId::LevelSelect); }));

    EXPECT_EQ(timesPlayed("gulp"), file.foodCount);
    EXPECT_GE(save.getLevel({1, 4})->best, 2);
    EXPECT_TRUE(save.getLevel({1, 5})->unlocked);
    EXPECT_GE(save.getSynapses(), file.synapse_min);
    EXPECT_EQ(save.getVaskBimble(kBarka)->xp, file.part.xp_value);
    EXPECT_EQ(save.getAbility(AbilityId::attack(kCrunch, 1))->xp, 0);
}

TEST_F(LevelSurvieTest, OnlyItsCreatureEatsAHelpingWhichHealsAndCountsOnce)
{
    openQuietly();
    fight.drag(fight.creature(kBarka), *food());
    EXPECT_FALSE(fight.creature(kBarka).isDoing<GotoEatAction>());

    crunch().loseHp(20);
    fight.drag(crunch(), *food());
    ItemSurvie& helping = *food();
    // Sends Crunch back to the same helping at the very moment it is eaten, which must neither
    // feed him nor count a second time.
    helping.eaten.bind(stage, [&] { crunch().gotoItemSurvie(helping); });
    runUntil([&] { return level().itemsEaten() > 0; });
    seconds(3);
    EXPECT_EQ(level().itemsEaten(), 1);
    // The helping gives back a tenth of hp_value, rounded up: with 100, a loss of 20 becomes 10.
    EXPECT_EQ(lossOf(crunch()), 20 - std::ceil(crunch().hp_value() / 10));
}

TEST_F(LevelSurvieTest, ACreaturePushedWhileEatingGoesOn)
{
    openQuietly();
    VaskTracker& bully = dummy({100, 400});
    fight.tap(*food());
    await("eat_begin");
    // The first push falls in the middle of the meal: he must finish it, back at the food. The
    // second falls after the bite, and must not send him to eat again.
    afflict(crunch(), EffectType::Repel, 16, 0, &bully);
    ASSERT_TRUE(await("eat_end"));
    EXPECT_NEAR(crunch().position().x, 800, 1);

    afflict(crunch(), EffectType::Repel, 16, 0, &bully);
    EXPECT_TRUE(runUntil([&] { return crunch().isPlaying("idle") && !crunch().isDoing<GotoEatAction>(); }, 30));
    EXPECT_EQ(level().itemsEaten(), 1);
}

// A robot that stands on the food must not make the player drop the creature on the robot for want of seeing the food.
TEST_F(LevelSurvieTest, AHelpingUnderARobotShowsThroughItAndADragOntoItGoesPastTheRobotToEat)
{
    openQuietly();
    const VaskTracker& robot = dummy(food()->position() + Vector2D{0, 10}, "vt_2");
    // Leaves the sign of the covered food the time to appear over the robot.
    frames(20);
    EXPECT_THAT(signsOver(robot.anim()), testing::Not(testing::IsEmpty()));
    fight.drag(crunch(), *food());
    EXPECT_TRUE(crunch().isDoing<GotoEatAction>());
    EXPECT_TRUE(runUntil([&] { return level().itemsEaten() == 1; }));
}

// A touch that begins on a creature takes the creature, even with food under it: a tap on a helping behind Barka
// selects Barka. Crunch can still be dragged onto it through Barka.
TEST_F(LevelSurvieTest, ATapOnAHelpingBehindAnotherCreatureSelectsThatCreatureButADragOntoItSendsItsEater)
{
    openQuietly();
    VaskBimble& barka = fight.creature(kBarka);
    barka.setPosition(food()->position() + Vector2D{0, 40});
    frames(1);
    // Crunch is selected beforehand, so the change to Barka can come only from the tap.
    ASSERT_EQ(level().selectedVB(), &crunch());
    fight.tap(*food());
    EXPECT_EQ(level().selectedVB(), &barka);
    EXPECT_FALSE(crunch().isDoing<GotoEatAction>());
    EXPECT_FALSE(barka.isDoing<GotoAction>());

    fight.drag(crunch(), *food());
    EXPECT_TRUE(crunch().isDoing<GotoEatAction>());
    EXPECT_TRUE(runUntil([&] { return level().itemsEaten() == 1; }));
}

TEST_F(LevelSurvieTest, IsLostWithItsCreatureWhoCannotBeSentToEatAnyMore)
{
    openQuietly();
    crunch().die();
    fight.tap(*food());
    // The one action is there without the tap, which must add no walk to the food.
    EXPECT_EQ(crunch().nbActions(), 1U);
    ASSERT_TRUE(runUntil([&] { return showsText(text("defeat_ko_crunch")); }));
    EXPECT_FALSE(fight.creature(kBarka).isAlive());

    // Sets time running again under the defeat popup. The level lasts 60 seconds, so after 70 a
    // clock still counting would bring a second popup.
    kit.core.scheduler.start();
    seconds(70);
    EXPECT_EQ(findAll<PausePopup>().size(), 1U);
    tapImage("btnlevelselect_en.png");
    EXPECT_TRUE(runUntil([&] { return isAt(SceneId::LevelSelect); }));
}

TEST_F(LevelSurvieTest, TheClockCountsFramesOfPlayAndRunsOut)
{
    fight.open({1, 4});
    const int time = level().timeLeft();
    // Stops just as the clock has ticked, so the frames that follow are counted from the start of
    // a second.
    fight.playUntil([&] { return level().timeLeft() == time - 1; });
    // Thirty frames of triple length take one second off the clock and the five seconds of pause
    // take none, hence time - 2.
    for (int i = 0; i < 30; ++i)
        frame(3 * kFrameMs);
    pressBackKey();
    seconds(5);
    tapImage("btnresume_en.png");
    EXPECT_EQ(level().timeLeft(), time - 2);

    // Nobody may fall, or the level would be lost for that before the time is up.
    for (VaskBimble* creature : level().creatures())
        creature->invincible = true;
    ASSERT_TRUE(runUntil([&] { return showsText(text("defeat_time_crunch")); }, time * kFramesPerSecond));
    EXPECT_TRUE(showsText("0:00"));
    tapImage("btnrestart_en.png");
    EXPECT_TRUE(runUntil([&] { return isAt(SceneId::Loading); }));
    EXPECT_TRUE(runUntil([&] { return isAt(SceneId::Survie); }));
    EXPECT_EQ(level().timeLeft(), time);
}

TEST_F(LevelSurvieTest, NothingThatLingersSpoilsAWin)
{
    openQuietly();
    fight.tap(*food());
    await("eat_end");
    serve();
    fight.tap(*food());
    await("eat_begin");
    // Barka is confused and Crunch drained to death during the last helping. The meal already
    // begun must still win, with the 12 synapses paid and no defeat popup.
    afflict(fight.creature(kBarka), EffectType::Confuse, 0, 1);
    afflict(crunch(), EffectType::Drain, 1000);

    ASSERT_TRUE(fight.playUntil([&] { return find<EndGamePopup>(); }, 20));
    EXPECT_FALSE(crunch().isAlive());
    EXPECT_EQ(find<PausePopup>(), nullptr);
    EXPECT_EQ(save.getSynapses(), 12);
}

TEST_F(LevelSurvieTest, WavesComeRoundWhenOneRobotIsLeftAndNeverWhileOneIsWaiting)
{
    open(enemy("vt_10"));
    const auto robots = [&] { return machines().listAlive<VaskTracker>(); };
    seconds(3);
    EXPECT_EQ(robots().size(), 2U) << "the wave of one, and the next that it called at once";

    // One robot is left again, which calls the next wave and brings the number back to two.
    robots().front()->die();
    seconds(3);
    EXPECT_EQ(robots().size(), 2U);
    EXPECT_EQ(level().verdict(), Verdict::Undecided);
}

/// What may hold Crunch up while he has been sent to eat: his defence, pressed before he was sent, or a stun on his
/// way.
enum class HoldUp { Defence, Stun };

class HeldUpOnTheWayToEatTest : public LevelSurvieTest, public testing::WithParamInterface<HoldUp> {};

// A robot that shoots him meanwhile must not make him forget the meal for a fight.
TEST_P(HeldUpOnTheWayToEatTest, HeStillEatsWhenARobotShootsHimMeanwhile)
{
    openQuietly();
    VaskTracker& shooter = fight.place("vt_1", crunch().position() + Vector2D{120, 0});
    shooter.gotoTarget(crunch());
    if (GetParam() == HoldUp::Defence) {
        // The defence is already up when he is told to eat, whereas the stun stops him after he
        // has set out. In both cases the order must wait and be taken up again.
        crunch().useDefAbility();
        frames(3);
        fight.tap(*food());
    } else {
        fight.tap(*food());
        frames(3);
        afflict(crunch(), EffectType::Stun, 0, 3);
    }
    ASSERT_FALSE(crunch().isDoing<GotoEatAction>());
    ASSERT_TRUE(runUntil([&] { return crunch().isDoing<GotoEatAction>(); }, 150));
    // Proves that the shooter did hit him in the meantime; otherwise the test would show nothing.
    EXPECT_GT(lossOf(crunch()), 0);
    EXPECT_TRUE(runUntil([&] { return level().itemsEaten() == 1; }, 150));
    // Exactly where serve() put the helping, so he went to the food and did not turn to the robot.
    EXPECT_EQ(crunch().position(), (Vector2D{800, 500}));
}

INSTANTIATE_TEST_SUITE_P(Survival, HeldUpOnTheWayToEatTest, testing::Values(HoldUp::Defence, HoldUp::Stun),
                         [](const auto& info) { return info.param == HoldUp::Defence ? "Defence" : "Stun"; });

} // namespace
} // namespace vb::test
