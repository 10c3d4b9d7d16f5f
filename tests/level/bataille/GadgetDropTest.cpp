/*
 * Uses the Slower gadget on a field of eleven robots and follows the clock drawn over each, on a
 * tablet and on a phone. For three seconds the test looks for a visible Sprite among each robot's
 * overlay children, notes the frame number at which it first shows and checks that it touches none
 * of the header's children. The slowing itself is checked at the end.
 */
#include "interface/HeaderBar.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

class GadgetDrop : public FightTest, public testing::WithParamInterface<Device> {
protected:
    GadgetDrop() : FightTest(GetParam()) {}
};

// Robots of ordinary size and bosses, high and low, under the header's buttons and counter and in between.
TEST_P(GadgetDrop, TheSnailClockFallsInSightOfEveryRobot)
{
    kit.purse.add(100);
    fight.openEmptyField("factory_a");
    const Size screen = fight.level().screenSize();
    std::vector<VaskTracker*> robots;
    constexpr std::array kKinds{"vt_1", "vt_3", "vt_13"};
    // The kinds take turns by the count so far, so each height meets all three: the high row gets
    // vt_1, vt_13, vt_3, vt_1, vt_13 and the low one vt_3, vt_1, vt_13, vt_3, vt_1.
    for (const float x : {0.05F, 0.2F, 0.7F, 0.85F, 0.95F})
        for (const float y : {300.0F, 0.6F * screen.height})
            robots.push_back(&dummy({x * screen.width, y}, kKinds.at(robots.size() % kKinds.size())));
    VaskTracker& aside = dummy({0.66F * screen.width, 0.8F * screen.height}, "vt_1");
    robots.push_back(&aside);
    tap(fight.level().hud().gadgetButton(GadgetId::Slower));

    const HeaderBar& header = fight.level().hud().headerBar();
    std::map<const VaskTracker*, int> firstFrame;
    // The counter hides the fixture's frame() in this loop, hence this->frame().
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame, this->frame())
        for (VaskTracker* robot : robots)
            for (const auto& child : robot->overlay().children())
                if (const auto* clock = dynamic_cast<const Sprite*>(child.get()); clock && clock->alpha > 0) {
                    // Keeps the first number seen; try_emplace leaves an entry that exists as it
                    // is.
                    firstFrame.try_emplace(robot, clock->frame());
                    for (const auto& control : header.children())
                        EXPECT_FALSE(clock->contentBounds().overlaps(control->contentBounds()))
                            << robot->name() << " at " << robot->position().x << ", " << robot->position().y
                            << " in frame " << clock->frame() << " of " << clock->anim();
                }
    for (const VaskTracker* robot : robots) {
        EXPECT_TRUE(robot->effects().has(EffectType::Slow));
        EXPECT_LE(firstFrame[robot], 5) << "at least the second half of the fall";
    }
    EXPECT_EQ(firstFrame[&aside], 1) << "the whole fall, where nothing of the header is over the robot";
}

INSTANTIATE_TEST_SUITE_P(OnEachDevice, GadgetDrop, testing::Values(Device::tablet(), Device::phone()),
                         [](const auto& info) { return info.param.model; });

} // namespace
} // namespace vb::test
