/*
 * Checks what each effect does to a fighter's numbers, movement and actions, and that all of it is
 * undone when the effect ends. The tests afflict either Crunch or the robot at 900, 400, let
 * simulated time run, and compare speed, strength, life or position. Durations are in seconds, and
 * the waits are chosen to fall clearly before or after an effect's end.
 */
#include "play/action/AttackAction.h"
#include "play/action/GotoAction.h"
#include "play/action/Interrupts.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/HpBar.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

using enum EffectType;

class EffectsTest : public EmptyFieldTest {
protected:
    double lossFrom(const Hit& hit)
    {
        // Measures the life really lost, after shields, misses and invincibility have had their
        // say.
        const double before = robot.hp();
        robot.receiveAtk(hit);
        return before - robot.hp();
    }

    VaskTracker& robot = dummy({900, 400});
};

TEST_F(EffectsTest, SpeedComesBackWhateverTheRounding)
{
    robot.spd_value = 7;
    // 7 × 0.5 = 3.5 gives 3 and 7 × 1.5 = 10.5 gives 11, so dividing by the factor would not bring
    // 7 back, and with a factor of 0 it could not be done at all.
    for (const auto& [type, factor, speed] : {std::tuple{Slow, 0.5, 3}, {Slow, 0.0, 0}, {Haste, 1.5, 11}}) {
        afflict(robot, type, factor, 1);
        EXPECT_EQ(robot.spd(), speed);
        seconds(1.2);
        EXPECT_EQ(robot.spd(), 7);
        EXPECT_EQ(robot.anim().speed, 1);
    }
    afflict(robot, Slow, 0.5, 1);
    afflict(robot, Haste, 1.5, 3);
    // Slow is over by now and Haste is not. The speed must be 11, reckoned from the base of 7 and
    // not from the slowed 3.
    seconds(1.2);
    EXPECT_EQ(robot.spd(), 11);
}

TEST_F(EffectsTest, OneHarmfulAndOneHelpfulEffectRunAtATime)
{
    const double strength = robot.str();
    afflict(robot, Weaken, 0.5);
    afflict(robot, Slow, 0.5);
    afflict(robot, Def_up, 0.5);
    EXPECT_EQ(robot.str(), std::floor(strength / 2));
    // Weaken came first and keeps its place, so the later Slow leaves the speed alone; the helpful
    // Def_up runs beside it.
    EXPECT_EQ(robot.spd(), robot.spd_value);
    EXPECT_TRUE(robot.marks().shows(Mark::Weaken) && robot.marks().shows(Mark::ShieldOL));

    robot.effects().cleanAllEffects();
    EXPECT_EQ(robot.str(), strength);
    EXPECT_FALSE(robot.marks().shows(Mark::Weaken) || robot.marks().shows(Mark::ShieldOL));
}

TEST_F(EffectsTest, ShieldsBlindnessAndInvincibilityTurnHitsAside)
{
    const EffectRecord slow{.effect_type = Slow, .effect_value = 0.5, .effect_duration = 5};
    afflict(robot, Def_up, 0.5);
    // Half of 7 is 3.5, and the loss comes to 4.
    EXPECT_EQ(lossFrom({crunch(), 7}), 4);
    EXPECT_EQ(lossFrom({.effect = EffectRecord{.effect_type = Explode, .effect_value = 0.5}}), 0);

    robot.invincible = true;
    EXPECT_EQ(lossFrom({crunch(), 7, slow}), 0);
    robot.invincible = false;
    // Blindness sits on the attacker, not on the robot: the blow misses and its Slow is lost with
    // it.
    afflict(crunch(), Blind);
    EXPECT_EQ(lossFrom({crunch(), 7, slow}), 0);
    EXPECT_TRUE(showsText(text("effect_miss")));
    EXPECT_FALSE(robot.effects().has(Slow));
}

TEST_F(EffectsTest, AnEffectThatAlwaysFailsNeverTakes)
{
    // One try would prove little where chance decides: a 1% chance would still slip through 300
    // tries about one time in twenty.
    for (int i = 0; i < 300; ++i)
        robot.receiveEffect(
            {.effect = EffectRecord{.effect_type = Explode, .effect_value = 0.1, .min_effect_trigger_value = 100}});
    EXPECT_EQ(robot.hp(), robot.hp_value());
}

TEST_F(EffectsTest, AbsorbingHealsTheAttackerAndHealingStopsAtFullAndAtDeath)
{
    crunch().loseHp(30);
    robot.receiveAtk(
        {crunch(), 10, EffectRecord{.target_type = TargetType::Self, .effect_type = Absorb, .effect_value = 0.25}});
    // A quarter of the 10 dealt is 2.5, healed as 3: 30 lost becomes 27.
    EXPECT_EQ(lossOf(crunch()), 27);
    afflict(crunch(), Heal, 0.75);
    EXPECT_EQ(crunch().hp(), crunch().hp_value());

    robot.loseHp(1000);
    // The dead are not healed: life stays at 0.
    afflict(robot, Spotheal, 0.5);
    EXPECT_EQ(robot.hp(), 0);
}

TEST_F(EffectsTest, ADrainBitesEverySecondToItsLastAndCanKill)
{
    afflict(robot, Drain, 2, 3);
    seconds(5);
    // Three bites of 2, the one on the last second included.
    EXPECT_EQ(robot.hp(), robot.hp_value() - 6);

    // Two bites of half the full life are more than what the first drain left, so the robot is
    // dead within 2.2 seconds.
    afflict(robot, Drain, robot.hp_value() / 2, 10);
    seconds(2.2);
    EXPECT_FALSE(robot.isAlive());
    EXPECT_FALSE(robot.effects().has(Drain));
}

TEST_F(EffectsTest, TheLifeBarChangesColourAtSixAndThreeTenths)
{
    // With the field hidden, the images looked up should be those of the bar added here.
    fight.level().field().gameLayer.isVisible = false;
    auto& bar = stage.add<HpBar>();
    // Each limit belongs to the colour below it: exactly 0.6 is already yellow and exactly 0.3
    // already red.
    for (const auto& [ratio, colour] : {std::pair{0.61, "green"}, {0.6, "yellow"}, {0.31, "yellow"}, {0.3, "red"}}) {
        bar.setRatio(ratio);
        EXPECT_NE(findImage(fmt::format("lifeBar_{}.png", colour)), nullptr) << ratio;
    }
    bar.setRatio(0);
    EXPECT_EQ(findImage("lifeBar.png"), nullptr);
}

TEST_F(EffectsTest, AStunHoldsWalkAndClipEvenUnderBlows)
{
    afflict(crunch(), Stun, 0, 2);
    // The order is given during the stun and must be kept, not lost: the walk starts once the stun
    // is over.
    crunch().gotoPoint({100, 400});
    const Vector2D place = crunch().position();
    crunch().receiveAtk({.damage = 1});
    seconds(1.8);
    EXPECT_EQ(crunch().position(), place);
    EXPECT_FALSE(crunch().anim().playing());
    seconds(0.5);
    EXPECT_TRUE(crunch().isPlaying("walk"));
    EXPECT_NE(crunch().position(), place);
}

TEST_F(EffectsTest, AStunThatEndsUnderAPushEndsNothingElse)
{
    crunch().gotoPoint({100, 400});
    afflict(crunch(), Stun, 0, 0.3);
    afflict(crunch(), Repel, 16, 0, &robot);
    // The stun runs out after 9 frames, in the middle of the push. Its end must close the stun
    // alone, leaving first the push and then the walk beneath it in place.
    frames(15);
    EXPECT_TRUE(crunch().isDoing<RepelAction>());
    frames(10);
    EXPECT_TRUE(crunch().isDoing<GotoAction>());
}

TEST_F(EffectsTest, APushSendsStraightAwayFromTheAttacker)
{
    VaskTracker& walkingIn = fight.level().spawnEnnemy(*MachineFactory::findRobot("vt_10"), {1200, 400});
    walkingIn.enter({900, 400});
    frame();
    ASSERT_TRUE(walkingIn.isDoing<GotoAction>());
    for (Attackable* pushed : std::initializer_list<Attackable*>{&walkingIn, &crunch()}) {
        SCOPED_TRACE(pushed->kind().name);
        const Vector2D before = pushed->position();
        // The attacker stands level with the target and 300 to its right, so the push must go left
        // with no change in height.
        robot.setPosition(before + Vector2D{300, 0});
        afflict(*pushed, Repel, 16, 0, &robot);
        frames(19);
        EXPECT_NEAR(pushed->position().x, before.x - 95, 10);
        EXPECT_NEAR(pushed->position().y, before.y, 0.1);
    }
}

TEST_F(EffectsTest, AnAttackInterruptedByAPushNeverHangs)
{
    robot.setPosition(crunch().position() + Vector2D{120, 0});
    for (const std::string_view half : {"atk1_begin", "atk1_end"}) {
        ASSERT_TRUE(runUntil([&] { return crunch().isPlaying(half); }));
        afflict(crunch(), Repel, 1, 0, &robot);
        seconds(1);
        // Read a second after the push, so that a shot already on its way cannot pass for a new
        // attack.
        const double hp = robot.hp();
        EXPECT_TRUE(runUntil([&] { return robot.hp() < hp; }, 90)) << half;
    }
}

TEST_F(EffectsTest, AConfusedCreatureTurnsOnAnybodyAndThenFightsOnByItself)
{
    afflict(crunch(), Confuse, 0, 1);
    EXPECT_FALSE(crunch().enabledControl());
    EXPECT_EQ(crunch().target(), &robot);
    seconds(1.2);
    EXPECT_TRUE(crunch().enabledControl());

    const VaskTracker& near = dummy(crunch().position() - Vector2D{120, 0});
    EXPECT_TRUE(runUntil([&] { return near.hp() < near.hp_value(); }, 90));
}

TEST_F(EffectsTest, AConfusedRobotShootsItsFellow)
{
    // With Crunch out of the fight, the other robot is the one left to shoot at.
    crunch().setAlive(false);
    afflict(fight.place("vt_1", {700, 400}), Confuse, 0, 9);
    EXPECT_TRUE(runUntil([&] { return robot.hp() < robot.hp_value(); }, 120));
}

} // namespace
} // namespace vb::test
