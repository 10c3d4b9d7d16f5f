/*
 * Plays out whole fights on an empty field: choosing targets, cooldowns, chases, scrap, blasts,
 * each creature's abilities and each attacking robot. The tests place fighters at set distances,
 * give an order or none, and run the clock until something happens or the limit runs out. Those
 * built on the bare FightTest recruit first and open the field afterwards. Rest, queued at a high
 * enough priority, keeps a creature from joining in.
 */
#include "play/action/AttackAction.h"
#include "play/action/DefenseAction.h"
#include "play/action/GotoAction.h"
#include "play/action/IdleAction.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/Collectable.h"
#include "play/machine/Projectile.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

using enum EffectType;

class FighterTest : public EmptyFieldTest {
protected:
    /// Ticks from one of Crunch's shots leaving to his next wind-up.
    int ticksBetweenAttacks()
    {
        // Crunch must already have something to shoot at. The method leaves him at the start of a
        // wind-up, so an effect applied between two calls covers the whole of the next cooldown
        // measured.
        runUntil([&] { return crunch().isDoing<AttackEndAction>(); });
        const int shot = kit.core.scheduler.tick();
        runUntil([&] { return crunch().isDoing<AttackAction>(); });
        return kit.core.scheduler.tick() - shot;
    }

    // Reckoned from where Crunch stands at the moment of the call, so the same distance means
    // another place once he has walked.
    Vector2D beside(float distance) const { return crunch().position() + Vector2D{distance, 0}; }
};

TEST_F(FighterTest, AnIdleCreatureTakesOnTheNearestRobotInRangeAndThenTheNext)
{
    const VaskTracker& outOfReach = dummy(beside(0) + Vector2D{0, 100}, "vt_1");
    // Resting holds Crunch back until both robots stand in place; otherwise he would take on the
    // first one put down instead of choosing between them.
    crunch().addAction<Rest>(Priority::kOrder);
    const Handle<VaskTracker> far = dummy(beside(-170), "vt_1");
    const Handle<VaskTracker> near = dummy(beside(120), "vt_1");
    frames(2);
    crunch().cleanActionStack();

    ASSERT_TRUE(runUntil([&] { return !near->isAlive(); }));
    EXPECT_EQ(far->hp(), far->hp_value());
    // This handle empties when the robot has left the field, which is later than its death.
    ASSERT_TRUE(runUntil([&] { return !far; }));
    EXPECT_EQ(crunch().facing(), -1);
    EXPECT_EQ(outOfReach.hp(), outOfReach.hp_value());
    EXPECT_TRUE(crunch().isDoing<IdleAction>());
}

TEST_F(FighterTest, ATargetChosenDuringAChaseIsNotForgotten)
{
    VaskTracker& chosen = dummy(beside(-150));
    VaskTracker& chased = dummy(beside(400), "vt_2");
    runUntil([&] { return crunch().isDoing<AttackEndAction>(); });
    crunch().gotoTarget(chased);
    crunch().gotoTarget(chosen);
    runUntil([&] { return !chased.isAlive(); });
    // Read after the chase, so that blows landed on the chosen robot earlier do not count: Crunch
    // has to come back to it.
    const double hp = chosen.hp();
    EXPECT_TRUE(runUntil([&] { return chosen.hp() < hp; }, 150));
}

TEST_F(FighterTest, SlownessAndHasteBothLengthenTheCooldown)
{
    dummy(beside(120));
    const double usual = crunch().atk().rate * kFramesPerSecond;
    EXPECT_NEAR(ticksBetweenAttacks(), usual, 2);
    afflict(crunch(), Slow, 0.5, 20);
    // The cooldown is multiplied by one plus the effect's factor: 1 + 0.5 for Slow, and 1 + 1.5
    // for Haste, which therefore makes the wait longer still.
    EXPECT_NEAR(ticksBetweenAttacks(), usual * 1.5, 2);
    // Slow is harmful and Haste helpful, so they could run together; clearing the first keeps the
    // second measure to Haste alone.
    crunch().effects().cleanAllEffects();
    afflict(crunch(), Haste, 1.5, 20);
    EXPECT_NEAR(ticksBetweenAttacks(), usual * 2.5, 2);
}

TEST_F(FighterTest, ACreatureShotFromAfarGoesForTheShooterUnlessItIsWalking)
{
    VaskTracker& sniper = dummy(beside(400));
    crunch().gotoPoint(beside(-50));
    crunch().receiveAtk({sniper, 1});
    // The blow came while he was walking under orders, and the order wins over striking back.
    EXPECT_EQ(crunch().target(), nullptr);
    // Long enough for the 50 to be walked, so the same blow now finds him free to answer it.
    seconds(1);
    crunch().receiveAtk({sniper, 1});
    EXPECT_TRUE(runUntil([&] { return sniper.hp() < sniper.hp_value(); }, 150));
}

TEST_F(FighterTest, AnAttackCutShortOrBegunOnTheFallenFiresNothing)
{
    VaskTracker& robot = dummy(beside(120));
    runUntil([&] { return crunch().isDoing<AttackAction>(); });
    // Leaving during the wind-up must cancel the shot, since no projectile exists before that
    // point.
    crunch().gotoPoint(beside(-300));
    EXPECT_TRUE(machines().list<Projectile>().empty());

    robot.die();
    // Adding the attack directly gets round the choice of a target, which would pass over a fallen
    // robot.
    crunch().addAction<AttackAction>(Priority::kOrder, robot);
    EXPECT_FALSE(runUntil([&] { return !machines().list<Projectile>().empty(); }, 30));
    EXPECT_EQ(timesPlayed("vb_1_atk_1"), 0);
}

TEST_F(FighterTest, AHealerMendsRobotsAndNeverCreatures)
{
    crunch().loseHp(20);
    // At this priority the rest outlasts the test, so Crunch neither shoots the healer nor changes
    // the life being compared.
    crunch().addAction<Rest>(Priority::kDefence);
    fight.place("vt_14", beside(150));
    seconds(8);
    EXPECT_EQ(lossOf(crunch()), 20);

    VaskTracker& patient = dummy({100, 400});
    patient.loseHp(50);
    EXPECT_TRUE(runUntil([&] { return lossOf(patient) < 50; }, 450));
}

TEST_F(FighterTest, ARobotHeldUpOnItsWayInStillGetsItsRange)
{
    // Both hindrances strike on the walk in and last six seconds. The robot must afterwards finish
    // entering and also attack, hence the double condition.
    for (const EffectType hindrance : {Stun, Confuse}) {
        VaskTracker& robot = fight.level().spawnEnnemy(*MachineFactory::findRobot("vt_2"), {1124, 488});
        robot.enter({974, 488});
        afflict(robot, hindrance, 0, 6);
        EXPECT_TRUE(runUntil([&] { return robot.isDoing<AttackAction>() && robot.hasEntered(); }, 400));
        robot.die();
    }
}

TEST_F(FighterTest, ScrapPaysOnceWhenTouchedAndBlowsUpWhenLeft)
{
    const ScrapDescription& scrap = save.getItems().scrap;
    const int worth = game.data.vtDataAccessor.getVtData(1, "vt_3").scrap_value;
    // Returns the first scrap on the field, so the previous one must be gone before this is called
    // again.
    const auto dropScrap = [&]() -> Collectable& {
        dummy(beside(100), "vt_3").die();
        runUntil([&] { return !machines().list<Collectable>().empty(); });
        return *machines().list<Collectable>().front();
    };
    // Keeps a position and not the scrap itself, which may be gone after the first tap. The offset
    // shows that a touch need not hit the centre.
    const Vector2D onScrap = dropScrap().position() + Vector2D{30, -20};
    for (int twice = 0; twice < 2; ++twice) {
        touch(TouchPhase::Began, onScrap);
        touch(TouchPhase::Ended, onScrap);
    }
    // Waits past the moment when untouched scrap blows up, to show that collected scrap does not.
    seconds(scrap.enabled_duration + 2);
    EXPECT_EQ(save.getSynapses(), worth);
    EXPECT_EQ(lossOf(crunch()), 0);

    dropScrap();
    // Stops 0.2 seconds short of the end: no harm yet. Two seconds later the blast has cost Crunch
    // its share of his full life and has paid nothing.
    seconds(scrap.enabled_duration - 0.2);
    EXPECT_EQ(lossOf(crunch()), 0);
    seconds(2);
    EXPECT_NEAR(lossOf(crunch()), crunch().hp_value() * scrap.effect.effect_value, 1e-6);
    EXPECT_EQ(save.getSynapses(), worth);
    // Crunch alone is left: robots, scrap and blast have all been cleared away.
    EXPECT_EQ(machines().list().size(), 1U);
}

// Ooble's big blast is set off at Ooble: it hits its target and whoever else stands near Ooble, not near the target.
// Down, it must be seen down before it leaves the field: it lies there blinking for two seconds.
TEST_F(FightTest, ACreatureThatFallsShowsItsFallAndLiesBlinkingBeforeItIsGone)
{
    fight.recruitAll();
    fight.openEmptyField();
    VaskBimble& barka = fight.creature(kBarka);
    barka.die();
    EXPECT_TRUE(barka.isPlaying(barka.animList().lose));
    ASSERT_TRUE(runUntil([&] { return barka.isPlaying(barka.animList().lose_loop); }));
    const int lying = kit.core.scheduler.tick();
    float dimmest = 1;
    EXPECT_TRUE(runUntil([&] {
        // Samples the opacity at each check and keeps the lowest, because a blink may well be back
        // at full when the wait ends.
        dimmest = std::min(dimmest, barka.sprite().alpha);
        return !barka.sprite().isVisible;
    }));
    EXPECT_NEAR(kit.core.scheduler.tick() - lying, 2 * kFramesPerSecond, 1);
    EXPECT_LT(dimmest, 1);
}

TEST_F(FightTest, ABlastGoesOffAroundItsShooter)
{
    fight.recruit(AbilityId::attack(kOoble, 4));
    fight.openEmptyField();
    crunch().setPosition({100, 340});
    crunch().addAction<Rest>(Priority::kDefence);
    VaskBimble& ooble = fight.creature(kOoble);
    const Vector2D at = ooble.position();
    // The distances tell the two possible centres apart. Around Ooble, the robot 200 behind is hit
    // and the one 340 ahead is not; around the target it would be the reverse, at 440 and 100.
    VaskTracker& target = dummy(at + Vector2D{240, 0});
    const VaskTracker& behind = dummy(at - Vector2D{200, 0});
    const VaskTracker& beyond = dummy(at + Vector2D{340, 0});
    frames(2);
    ooble.gotoTarget(target);
    ASSERT_TRUE(runUntil([&] { return lossOf(target) > 0; }));
    // Gives the same blast time to reach everybody before the losses are compared.
    frames(2);
    EXPECT_GT(lossOf(behind), 0);
    EXPECT_EQ(lossOf(beyond), 0);
}

// A blast goes off where its shooter stands, so it must reach as far as the shooter does to hit what it aims at.
TEST_F(FightTest, EveryBlastReachesAsFarAsItsAttack)
{
    const VbDataController& creatures = game.data.vbDataController;
    for (const CreatureId creature : kCreatures) {
        for (int number = 1; number <= 4; ++number) {
            const auto attack = AbilityId::attack(creature, number);
            const std::optional<Blast>& blast = MachineFactory::creature(creature).shots.at(number - 1).blast;
            if (!blast)
                continue;
            for (int mastery = 1; mastery <= kMasteredLevel; ++mastery) {
                SCOPED_TRACE(fmt::format("{} at mastery {}", attack.key(), mastery));
                const AbilityStats& stats = creatures.bimbles().mastery(attack, mastery);
                // An ellipse reaches as far as its horizontal radius; other shapes take the
                // ability's own range, where a negative value counts as 2000.
                const double reach = blast->shape == BlastShape::Ellipse ? blast->aoeRadius.x
                                     : stats.effect_range < 0            ? 2000
                                                                         : stats.effect_range;
                EXPECT_GE(reach, stats.zone_attack_size);
            }
        }
    }
}

TEST_F(FightTest, RobotsChangeTargetAfterTheirShotsOrTheirTime)
{
    fight.recruitAll();
    fight.openEmptyField();
    for (VaskBimble* creature : fight.level().creatures()) {
        creature->addAction<Rest>(Priority::kDefence);
        // No creature can fall, so a robot that changes target does so by its own choice and not
        // because the first one died.
        creature->invincible = true;
    }
    for (const auto& [kind, isFickle] : {std::pair{"vt_1", false}, {"vt_8", true}, {"vt_5b", true}}) {
        VaskTracker& robot = fight.place(kind, {800, 488});
        // Lets the robot pick its first target before that target is noted down.
        frames(2);
        const Personnage* first = robot.target();
        EXPECT_EQ(runUntil([&] { return robot.target() != first; }, 2000), isFickle) << kind;
        robot.die();
    }
}

TEST_F(FightTest, OobleIsUntouchableOnlyWhileItSpeaksHoweverThatEnds)
{
    fight.recruit(AbilityId::defence(kOoble, 1));
    fight.openEmptyField();
    VaskBimble& ooble = fight.creature(kOoble);
    ooble.useDefAbility();
    EXPECT_TRUE(ooble.invincible);
    // Cuts the speech short, so invincibility has to be lifted on the way out of the action; the
    // second round below lets the speech reach its closing clip.
    ooble.cleanActionStack();
    EXPECT_FALSE(ooble.invincible);

    ooble.useDefAbility();
    runUntil([&] { return ooble.isPlaying("def1_end"); });
    EXPECT_FALSE(ooble.invincible);
}

struct Ability {
    AbilityId id;
    std::function<bool(const VaskBimble& user, const VaskTracker& robot)> hasActed;
};

// Looks at both sides because an ability may act on its user or on the robot. The effect is
// captured by value, since the returned check outlives this call.
auto gives(EffectType effect)
{
    return [effect](const VaskBimble& user, const VaskTracker& robot) {
        return user.effects().has(effect) || robot.effects().has(effect);
    };
}

bool hurts(const VaskBimble&, const VaskTracker& robot)
{
    return robot.hp() < robot.hp_value();
}

// Works because the test first takes half the user's life: the slightest healing lifts it above
// half.
bool mends(const VaskBimble& user, const VaskTracker&)
{
    return user.hp() > user.hp_value() / 2;
}

// Pairs each ability with the sign that it has acted. Ooble's first attack is judged by position:
// the robot starts at 800 and must be pushed past 820.
const std::vector<Ability> kAbilities{
    {AbilityId::attack(kCrunch, 1), hurts},
    {AbilityId::attack(kCrunch, 2), gives(Slow)},
    {AbilityId::attack(kCrunch, 3), gives(Stun)},
    {AbilityId::attack(kCrunch, 4), gives(Stun)},
    {AbilityId::defence(kCrunch, 1), gives(Def_up)},
    {AbilityId::defence(kCrunch, 2), gives(Def_up)},
    {AbilityId::attack(kBarka, 1), hurts},
    {AbilityId::attack(kBarka, 2), gives(Drain)},
    {AbilityId::attack(kBarka, 3), gives(Weaken)},
    {AbilityId::attack(kBarka, 4), gives(Blind)},
    {AbilityId::defence(kBarka, 1), mends},
    {AbilityId::defence(kBarka, 2), mends},
    {AbilityId::attack(kOoble, 1), [](auto&, auto& robot) { return robot.position().x > 820; }},
    {AbilityId::attack(kOoble, 2), hurts},
    {AbilityId::attack(kOoble, 3), mends},
    {AbilityId::attack(kOoble, 4), hurts},
    {AbilityId::defence(kOoble, 1), gives(Confuse)},
    {AbilityId::defence(kOoble, 2), gives(Haste)},
};

class AbilityTest : public FightTest, public testing::WithParamInterface<Ability> {};

TEST_P(AbilityTest, ActsWhenThePlayerAsks)
{
    const auto& [ability, hasActed] = GetParam();
    fight.recruit(ability);
    fight.openEmptyField();
    VaskBimble& user = fight.creature(ability.creature);
    // Sends Crunch away when another creature is tested, so that the result is not his doing.
    if (&user != &crunch())
        crunch().setPosition({100, 340});
    user.loseHp(user.hp_value() / 2);
    // Attacks are tried on a robot further off than defences, at 800 against 620.
    const VaskTracker& robot = dummy({ability.isAttack() ? 800.0F : 620.0F, 488}, "vt_9");
    const CooldownButton& button = fight.level().hud().defenceButton();

    fight.drag(user, robot);
    // The drag alone sets off an attack; a defence also needs its button, which must then be
    // cooling, while after an attack it must not be.
    if (!ability.isAttack())
        tap(button);

    EXPECT_TRUE(runUntil([&] { return hasActed(user, robot); }));
    EXPECT_GT(timesPlayed(ability.key()), 0);
    EXPECT_EQ(button.isCooling(), !ability.isAttack());
    EXPECT_TRUE(runUntil([&] { return user.isDoing<AttackAction>(); })) << "it goes back to its target";
}

// GoogleTest needs unique names made of letters, digits and underscores here, so the keys have to
// keep to that.
INSTANTIATE_TEST_SUITE_P(All, AbilityTest, testing::ValuesIn(kAbilities),
                         [](const auto& each) { return each.param.id.key(); });

class RobotTest : public EmptyFieldTest, public testing::WithParamInterface<const char*> {};

// From straight above is where a range is shortest, and a robot could be held off by its target's body.
TEST_P(RobotTest, ClosesInShootsFlinchesAndFallsWithNoClipMissing)
{
    crunch().setPosition({500, 650});
    crunch().addAction<Rest>(Priority::kDefence);
    const Handle<VaskTracker> robot = fight.place(GetParam(), {500, 330});
    ASSERT_TRUE(runUntil([&] { return crunch().hp() < crunch().hp_value(); }, 300));
    // Crunch rests, so any change in height would mean that the robot had shoved him while closing
    // in.
    EXPECT_NEAR(crunch().position().y, 650, 1);

    // Waits for a quiet moment, so that the "hit" clip seen next comes from this blow.
    runUntil([&] { return robot->isPlaying("idle"); });
    robot->receiveAtk({.damage = 1});
    EXPECT_TRUE(robot->isPlaying("hit"));
    // Adds scrap by hand, so that the scrap of each kind of robot gets shown too.
    machines().add<Collectable>(fight.level(), *robot);
    robot->die();
    EXPECT_TRUE(runUntil([&] { return !robot; }, 120));
}

// The healer vt_14 is not listed: the test waits for Crunch to be hurt, and that robot mends its
// fellows.
INSTANTIATE_TEST_SUITE_P(Attackers, RobotTest,
                         testing::Values("vt_1", "vt_2", "vt_3", "vt_4", "vt_5", "vt_5b", "vt_6", "vt_7", "vt_7b",
                                         "vt_8", "vt_9", "vt_10", "vt_11", "vt_12", "vt_13"),
                         [](const auto& each) { return each.param; });

} // namespace
} // namespace vb::test
