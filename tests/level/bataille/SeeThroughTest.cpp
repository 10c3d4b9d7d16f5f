/*
 * Checks that a fighter hiding a creature, its food or a falling robot turns partly transparent,
 * and turns opaque again once nothing needs to be seen behind it. The fixture opens a survival
 * level, clears its popup and puts everyone in known places; each test then moves or adds a figure
 * and follows anim().alpha frame by frame. A larger y stands nearer the viewer, so the offsets
 * decide who covers whom.
 */
#include "interface/modal/SpecificPopup.h"
#include "play/machine/ItemSurvie.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

/// Crunch and Barka standing still, a helping for Crunch at (800, 500), and no robot but those placed.
class SeeThroughTest : public FightTest {
protected:
    SeeThroughTest()
    {
        fight.recruit(AbilityId::attack(kBarka, 1));
        // The wave's robot has a delay of a million, so the level has an enemy to wait for but
        // none turns up during a test.
        fight.openSurvival(fmt::format(
            R"(<mode synapse_min="0" synapse_max="0"><level bg_asset="garden_b" time="900"><part xp_value="0">
                 <wave cooldown_duration="1">{}</wave>
                 <objects cooldown_duration="0"><object id="itemFood_crunch"/><object id="itemFood_crunch"/></objects>
               </part></level></mode>)",
            enemy("vt_1", 4, 1e6)));
        // The level opens with a popup, which is closed before the food is awaited.
        runUntil([&] { return find<SpecificPopup>(); });
        tapImage("btnClose.png");
        runUntil([&] { return !machines().list<ItemSurvie>().empty(); });
        food().setPosition({800, 500});
        crunch().setPosition({300, 470});
        barka().setPosition({300, 640});
        // Resting at defence priority keeps the creatures where they were put; if they walked off,
        // the distances in the tests would no longer hold.
        for (VaskBimble* creature : fight.level().creatures())
            creature->addAction<Rest>(Priority::kDefence);
        frame();
    }

    // Needs food on the field, which the constructor has waited for.
    ItemSurvie& food() const { return *machines().list<ItemSurvie>().front(); }
    VaskBimble& barka() const { return fight.creature(kBarka); }

    /// Where a big robot stands to hide the face of a creature standing at `feet`.
    static Vector2D beforeTheFaceOf(Vector2D feet) { return feet + Vector2D{10, 90}; }

    /// The lowest opacity and the largest change in one frame, over that many frames.
    std::pair<float, float> watchFade(const Machine& machine, int count)
    {
        // Starts at full opacity, so a machine that does not fade gives exactly 1. Opacities of 1,
        // 0.95 and 0.9 in turn give {0.9, 0.05}.
        float faintest = 1;
        float largestStep = 0;
        for (int i = 0; i < count; ++i) {
            const float before = machine.anim().alpha;
            frame();
            faintest = std::min(faintest, machine.anim().alpha);
            largestStep = std::max(largestStep, std::abs(machine.anim().alpha - before));
        }
        return {faintest, largestStep};
    }
};

TEST_F(SeeThroughTest, WhoeverStandsBeforeACreatureOrItsFoodFadesGentlyUntilItStepsAside)
{
    constexpr Vector2D kAside{1100, 330};
    const Vector2D onTheFood = food().position() + Vector2D{0, 5};
    // The figure comes from a function so that a robot is created when its own case runs and
    // cannot cover anything in the cases before it.
    const struct {
        std::string_view what;
        std::function<Machine&()> who;
        Vector2D where;
        bool fades;
    } cases[] = {
        {"a robot before Crunch", [&]() -> Machine& { return dummy(kAside, "vt_3"); }, beforeTheFaceOf({300, 470}),
         true},
        {"Barka before Crunch", [&]() -> Machine& { return barka(); }, {310, 530}, true},
        {"a robot on the food", [&]() -> Machine& { return dummy(kAside, "vt_1"); }, onTheFood, true},
        {"Barka on Crunch's food", [&]() -> Machine& { return barka(); }, onTheFood, true},
        {"Crunch on his own food", [&]() -> Machine& { return crunch(); }, onTheFood, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Machine& standing = each.who();
        const Vector2D before = standing.position();
        standing.setPosition(each.where);
        // At no more than 0.06 a frame, going from 1 to below 0.7 takes at least 6 frames, so 30
        // leave plenty of time for a gentle fade.
        const auto [faintest, largestStep] = watchFade(standing, 30);
        if (each.fades) {
            EXPECT_LT(faintest, 0.7F);
            EXPECT_GE(faintest, 0.5F) << "so faint, it looks like a ghost";
            EXPECT_LE(largestStep, 0.06F) << "it blinks";
        } else {
            EXPECT_EQ(faintest, 1);
        }
        // Back at its old place the figure hides nothing, and must return to full opacity, not
        // merely close to it.
        standing.setPosition(before);
        watchFade(standing, 30);
        EXPECT_EQ(standing.anim().alpha, 1);
        // Robots made for a case are taken away, while Barka and Crunch are needed again.
        if (dynamic_cast<VaskTracker*>(&standing))
            standing.remove();
    }
}

TEST_F(SeeThroughTest, ARobotThatGoesDownShowsItsWreck)
{
    VaskTracker& robot = dummy(beforeTheFaceOf(crunch().position()), "vt_3");
    frames(30);
    // The robot must be faint before it dies, or the full opacity found later would prove nothing.
    ASSERT_LT(robot.anim().alpha, 1);
    robot.die();
    frames(15);
    EXPECT_TRUE(robot.isPlaying(robot.animList().lose_scrap) || robot.isPlaying(robot.animList().lose));
    EXPECT_EQ(robot.anim().alpha, 1);
}

// Once the wreck fades away there is nothing left to see through to, and whoever stands before it comes back.
TEST_F(SeeThroughTest, WhoeverStandsBeforeAFallingRobotFadesUntilItsWreckFadesAway)
{
    // Standing 30 higher puts the robot behind Crunch, so he is the one who may have to fade. The
    // handle becomes empty when the robot is removed, which the waits below depend on.
    const Handle<VaskTracker> robot = dummy(crunch().position() + Vector2D{10, -30}, "vt_1");
    frames(30);
    // A standing robot behind him is no reason to fade; that starts with its fall.
    ASSERT_EQ(crunch().anim().alpha, 1);
    robot->die();
    EXPECT_LT(watchFade(crunch(), 20).first, 0.7F);
    // Here opacity() follows the wreck as it fades away, and half is the point where Crunch should
    // start coming back. The handle is tested first, as the wreck may vanish during the wait.
    ASSERT_TRUE(runUntil([&] { return robot && robot->anim().opacity() < 0.5F; }));
    frames(4);
    ASSERT_TRUE(robot) << "the wreck still lies there, faint";
    EXPECT_GE(crunch().anim().alpha, 0.7F);
    ASSERT_TRUE(runUntil([&] { return !robot; }));
    frames(20);
    EXPECT_EQ(crunch().anim().alpha, 1);
}

// While it blinks on the ground it must be seen; once it is gone there is nothing to see through to.
TEST_F(SeeThroughTest, ACreatureThatFellIsSeenWhileItLiesThere)
{
    barka().die();
    // Waits until she lies on the ground, so the robot is placed over her final pose and not over
    // the fall.
    ASSERT_TRUE(runUntil([&] { return barka().isPlaying(barka().animList().lose_loop); }));
    const Handle<VaskTracker> robot = dummy(barka().position() + Vector2D{-40, 30}, "vt_3");
    frames(20);
    EXPECT_LT(robot->anim().alpha, 0.7F);
    // Her sprite being hidden is the sign that nothing is left to see; the robot, which has not
    // moved, must then become opaque.
    ASSERT_TRUE(runUntil([&] { return !barka().sprite().isVisible; }));
    frames(20);
    EXPECT_EQ(robot->anim().alpha, 1);
}

} // namespace
} // namespace vb::test
