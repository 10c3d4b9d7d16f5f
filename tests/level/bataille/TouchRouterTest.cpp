/*
 * Drives creatures by touch on an emptied battle field and reads back what they then do. A drag or
 * tap goes in through the helpers of Fight, or as single touch phases where a test must look at
 * the screen midway. The outcome is read from the creature: destination() for a walk, target() for
 * an attack. Robots are put in place by each test, since the field starts with no opponents. The
 * last test repeats one drag on a phone screen.
 */
#include "level/bataille/CoveredSigns.h"
#include "play/action/GotoAction.h"
#include "play/action/IdleAction.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

class TouchRouterTest : public FightTest {
protected:
    TouchRouterTest()
    {
        fight.recruitAll();
        fight.openEmptyField();
    }

    // Empty whenever the current action is not a walk, so comparing it with a point fails the test
    // instead of reading a missing action.
    std::optional<Vector2D> destination() const
    {
        const auto* walk = dynamic_cast<const GotoAction*>(crunch().action());
        return walk ? std::optional(walk->target()) : std::nullopt;
    }
};

TEST_F(TouchRouterTest, ADragSendsTheCreatureToTheNearestPointOfThePlayArea)
{
    // Each coordinate is held to the area on its own: {5, 760} becomes {70, 668}, while {700, 560}
    // lies inside and is kept. The last pair must stay last, because the walk awaited below ends
    // there.
    for (const auto& [released, reached] :
         {std::pair<Vector2D, Vector2D>{{700, 560}, {700, 560}}, {{1000, 200}, {954, 320}}, {{5, 760}, {70, 668}}}) {
        fight.drag(crunch(), released);
        EXPECT_EQ(destination(), reached);
    }
    EXPECT_TRUE(runUntil([&] { return crunch().position() == Vector2D{70, 668}; }));
}

TEST_F(TouchRouterTest, ThePathShowsWhatADropWouldDo)
{
    VaskTracker& robot = dummy({900, 400});
    const auto moveTo = [&](Vector2D point) {
        touch(TouchPhase::Moved, point);
        frame();
    };
    touch(TouchPhase::Began, crunch().hitPoint());
    moveTo({700, 600});
    EXPECT_NE(findImage("path_neutral.png"), nullptr);
    moveTo(robot.hitPoint());
    EXPECT_NE(findImage("path_attack.png"), nullptr);
    // Kept before the robot moves: the finger lifts at the old spot, with no Moved phase between,
    // so the target has to come from what the path last showed.
    const Vector2D finger = robot.hitPoint();
    robot.setPosition({700, 600});
    touch(TouchPhase::Ended, finger);
    EXPECT_EQ(crunch().target(), &robot) << "though it has walked out from under the finger";
    EXPECT_EQ(findImage("path_attack.png"), nullptr);
}

TEST_F(TouchRouterTest, ATappedCreatureObeysTheNextTouchAndOnlyThatOne)
{
    const VaskTracker& first = dummy({900, 400});
    const VaskTracker& second = dummy({800, 620});
    fight.drag(crunch(), first);

    fight.tap(crunch());
    fight.tap(second);
    EXPECT_EQ(crunch().target(), &second);
    // With a creature selected, the tap is an order to it alone; idle Barka is not sent along.
    EXPECT_EQ(fight.creature(kBarka).target(), nullptr);

    fight.tap(crunch());
    tap({150, 500});
    tap({600, 340});
    EXPECT_EQ(destination(), (Vector2D{150, 500}));
    EXPECT_TRUE(kit.core.touchInteraction.stopPropagation);
}

TEST_F(TouchRouterTest, AQuickTapOnARobotSendsOnlyThoseWhoAreIdle)
{
    const VaskTracker& robot = dummy({900, 400});
    touch(TouchPhase::Began, robot.hitPoint());
    // Held this long, the touch no longer counts as a quick tap and sends nobody.
    frames(21);
    touch(TouchPhase::Ended, robot.hitPoint());
    EXPECT_EQ(fight.creature(kBarka).target(), nullptr);

    // Crunch is now walking and so not idle, which is why the tap below leaves it without a
    // target.
    fight.drag(crunch(), Vector2D{100, 500});
    fight.tap(robot);
    EXPECT_EQ(crunch().target(), nullptr);
    EXPECT_EQ(fight.creature(kBarka).target(), &robot);
    EXPECT_EQ(fight.creature(kOoble).target(), &robot);
}

TEST_F(TouchRouterTest, ACreatureThatFallsIsLetGoAndNoLongerSelected)
{
    fight.tap(fight.creature(kBarka));
    EXPECT_NE(findImage("vb_2_def_1.png"), nullptr);
    fight.creature(kBarka).die();
    frame();
    EXPECT_EQ(fight.level().selectedVB(), nullptr);
    EXPECT_FALSE(fight.level().hud().defenceButton().isShown());

    // The selection is gone, so this tap calls on the idle again, and Crunch answers.
    const VaskTracker& robot = dummy({900, 400});
    fight.tap(robot);
    EXPECT_EQ(crunch().target(), &robot);
}

TEST_F(TouchRouterTest, WhoeverIsLowerIsDrawnInFront)
{
    fight.drag(fight.creature(kBarka), Vector2D{700, 660});
    seconds(5);
    const auto drawn = fight.level().field().gameLayer.children();
    EXPECT_EQ(drawn.back().get(), &fight.creature(kBarka).sprite());
}

TEST_F(TouchRouterTest, ARobotInFrontOfACreaturesHeadLetsItShowAndItCanStillBeDragged)
{
    const Vector2D feet = crunch().position();
    // Standing 60 lower puts both robots in front of the creature; only the one 200 to the side
    // leaves its head uncovered.
    VaskTracker& boss = dummy(feet + Vector2D{0, 60}, "vt_9");
    const VaskTracker& small = dummy(feet + Vector2D{-200, 60}, "vt_8");
    frames(10);
    EXPECT_THAT(signsOver(boss.anim()), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(signsOver(small.anim()), testing::IsEmpty()) << "it hides nobody";

    fight.drag(crunch(), feet + Vector2D{-300, 0});
    EXPECT_TRUE(destination().has_value());

    boss.setPosition(feet + Vector2D{400, 60});
    frames(10);
    EXPECT_THAT(signsOver(boss.anim()), testing::IsEmpty());
}

struct PhoneTouchTest : GameTest {
    PhoneTouchTest() : GameTest(Device::phone()) {}
};

TEST_F(PhoneTouchTest, TouchesAreScaledToTheField)
{
    Fight fight(*this);
    fight.openEmptyField();
    const VaskBimble& crunch = fight.creature(kCrunch);
    fight.drag(crunch, Vector2D{800, 560});
    runUntil([&] { return crunch.isDoing<IdleAction>(); });
    EXPECT_NEAR(crunch.position().x, 800, 0.1);
    EXPECT_NEAR(crunch.position().y, 470, 0.1);
}

} // namespace
} // namespace vb::test
