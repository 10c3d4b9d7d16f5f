/*
 * Fires projectiles on an empty field and checks where they fly, whom they hurt and when they
 * vanish. A shot joins the field's machines with a load of 5, so a plain hit is read back as a
 * loss of 5. The handle turns false once the projectile is gone, while the sprites on the stage
 * tell separately whether its picture went too.
 */
#include "play/machine/Projectile.h"

#include "support/FightTest.h"

namespace vb::test {
namespace {

constexpr ShotEntry kLaser{.graphics = "laser", .offset = {50, -90}, .spd = 600};
constexpr ShotEntry kBlast{.graphics = "seismic",
                           .noCast = true,
                           .castLayer = CastLayer::Background,
                           .blast = Blast{},
                           .targetFaction = Faction::Robots};

class ProjectileTest : public EmptyFieldTest {
protected:
    ProjectileTest() { crunch().addAction<Rest>(Priority::kDefence); }

    Handle<Projectile> fire(const ShotEntry& entry, Attackable& host, Aim aim, double range = 0)
    {
        // The range matters to blasts: the last test passes 200 for a limited one and -1 for one
        // that reaches the whole field.
        const Hit load{host, 5, EffectRecord{.effect_range = range}};
        return machines().add<Projectile>(fight.level().field(), entry, host.position(), load, aim);
    }

    bool showsLaser() const
    {
        return std::ranges::any_of(findAll<Sprite>(), [](Sprite* each) { return each->perso() == "laser"; });
    }

    VaskTracker& robot = dummy({900, 400});
};

TEST_F(ProjectileTest, GlidesFromTheMuzzleToTheHitPointOfAMovingTarget)
{
    robot.setFacing(-1);
    const auto shot = fire(kLaser, robot, {crunch()});
    // Facing -1 mirrors the x of the offset: from (900, 400) the shot starts at (850, 310).
    EXPECT_EQ(shot->clipPosition(), (robot.position() + Vector2D{-50, -90}));
    runUntil([&] { return shot->isTraveling(); });
    // The target moves once the shot is under way, so a course fixed at firing would miss it.
    crunch().setPosition({200, 600});
    Vector2D lastSeen;
    // The comma expression notes the clip's place and yields false, so the run goes on and keeps
    // the last place seen in flight.
    runUntil([&] { return !shot->isTraveling() || (lastSeen = shot->clipPosition(), false); });
    EXPECT_LT((lastSeen - crunch().hitPoint()).length(), 30);
    EXPECT_TRUE(runUntil([&] { return !shot; }, 15));
    EXPECT_EQ(lossOf(crunch()), 5);
    EXPECT_FALSE(showsLaser());
}

TEST_F(ProjectileTest, HitsAfterItsShooterHasLeftPlay)
{
    fire(kLaser, robot, {crunch()});
    // The load names the robot as its attacker, and must still work without it.
    robot.remove();
    seconds(2);
    EXPECT_EQ(lossOf(crunch()), 5);
}

TEST_F(ProjectileTest, HitsEvenWhenTheDelayedCallsAreBookedBeyondItsEnd)
{
    for (int i = 0; i < 90; ++i)
        kit.core.scheduler.callLater(stage, 1, [] {});
    fire(kLaser, robot, {crunch()});
    seconds(4);
    EXPECT_EQ(lossOf(crunch()), 5);
}

TEST_F(ProjectileTest, NoDistanceAtAllIsNoTrouble)
{
    ShotEntry atOnce = kLaser;
    atOnce.noCast = true;
    robot.createHittableBody();
    robot.setPosition(crunch().position());
    const auto shot = fire(atOnce, robot, {crunch()});
    EXPECT_TRUE(robot.stepTowards(robot.position(), 0));
    frame();
    EXPECT_EQ(robot.position(), crunch().position());
    // A direction over no distance can divide zero by zero; a NaN in either coordinate makes the
    // length NaN as well.
    EXPECT_TRUE(std::isfinite(shot->clipPosition().length()));
    seconds(1);
    EXPECT_EQ(lossOf(crunch()), 5);
}

TEST_F(ProjectileTest, GoesWithItsClipWheneverItsTargetLeavesPlay)
{
    for (const bool afterImpact : {false, true}) {
        VaskTracker& target = dummy({150, 488});
        const auto shot = fire(kLaser, crunch(), {target});
        // The first pass removes the target in mid-flight, the second once it has been hurt.
        runUntil([&] { return afterImpact ? lossOf(target) > 0 : shot->isTraveling(); });
        target.remove();
        frames(2);
        EXPECT_FALSE(shot);
        EXPECT_FALSE(showsLaser());
    }
}

TEST_F(ProjectileTest, StopsWhereItsTargetFell)
{
    const auto shot = fire(kLaser, crunch(), {robot});
    // Unlike a removed target, a fallen one leaves a place to fly to: the shot plays its hit there
    // and takes nothing more.
    robot.die();
    runUntil([&] { return shot->isPlaying("hit"); });
    EXPECT_EQ(shot->position(), robot.position());
    EXPECT_EQ(lossOf(robot), 0);
}

TEST_F(ProjectileTest, WithAFactionItPiercesOnItsWayToAPoint)
{
    ShotEntry piercing = kLaser;
    piercing.targetFaction = Faction::Robots;
    const VaskTracker& first = dummy({300, 488});
    const VaskTracker& second = dummy({150, 488});
    // With a point and no target, the faction decides who is hurt on the way, and the first robot
    // does not stop the shot.
    const auto shot = fire(piercing, crunch(), {.point = Vector2D{-100, 488}});
    EXPECT_TRUE(runUntil([&] { return !shot; }, 60));
    EXPECT_EQ(lossOf(first), 5);
    EXPECT_EQ(lossOf(second), 5);
    EXPECT_EQ(lossOf(robot), 0);
}

TEST_F(ProjectileTest, ABlastHitsOneFactionWithinItsRangeAtHalfStrength)
{
    const VaskTracker& near = dummy({780, 400});
    const VaskTracker& far = dummy({100, 400});
    crunch().setPosition({900, 480});
    // Counted before the blast, to prove at the end that its picture has left the background
    // layer.
    const std::size_t beneath = fight.level().field().bgLayer.children().size();
    fire(kBlast, robot, {}, 200);
    seconds(1);
    // Half of 5 is 2.5, which arrives as 3. The near robot is 120 away, the far one 800; Crunch is
    // only 80 away but of another faction, and the shooter is spared.
    EXPECT_EQ(lossOf(near), 3);
    EXPECT_EQ(lossOf(far) + lossOf(robot) + lossOf(crunch()), 0);

    fire(kBlast, robot, {}, -1);
    seconds(1);
    EXPECT_EQ(lossOf(far), 3);
    EXPECT_EQ(fight.level().field().bgLayer.children().size(), beneath);
}

} // namespace
} // namespace vb::test
