/*
 * Steps the physics world frame by frame and compares its bodies with the stage groups they move
 * or follow. One test covers falling and resting, the other the events sensors report; in both,
 * nothing happens until the world is started.
 */
#include "support/PlatformTest.h"

namespace vb {
namespace {

using testing::ElementsAre;
using Bodies = test::PlatformTest;

TEST_F(Bodies, FallUnderGravityAndRestOnAFloor)
{
    Group& floor = stage.addGroup({0, 300});
    Group& ball = stage.addGroup();
    platform.physics.addBody(floor, floor, {BodyType::Static, {{.shape = boxShape({-100, 0, 100, 20})}}});
    const Body& body = platform.physics.addBody(ball, ball, {.elements = {{.radius = 10}}});
    platform.physics.setGravity({0, 10});
    frames(5);
    EXPECT_EQ(ball.y, 0) << "the world has not started";

    platform.physics.start();
    frames(30);
    EXPECT_NEAR(body.linearVelocity().y, 300, 0.1);
    frames(60);
    // The floor's top edge is at y = 300 and the ball's radius is 10, so its centre settles at
    // 290.
    EXPECT_NEAR(ball.y, 290, 1);
}

TEST_F(Bodies, ReportWhichElementsMetAndWhenTheyPart)
{
    Group& hunter = stage.addGroup();
    Group& prey = stage.addGroup({500, 0});
    Body& reach = platform.physics.addBody(hunter, hunter, {.elements = {{.radius = 100, .isSensor = true}}});
    // A zero mask lets this element meet nothing, so events must name the second one. Elements
    // count from 1.
    const BodyElement filteredOut{.radius = 50, .isSensor = true, .filter = {.maskBits = 0}};
    platform.physics.addBody(prey, prey, {.elements = {filteredOut, {.radius = 1, .isSensor = true}}});
    std::vector<std::tuple<CollisionPhase, int, int, bool>> heard;
    reach.collision.bind(owner, [&](const CollisionEvent& event) {
        heard.emplace_back(event.phase, event.selfElement, event.otherElement, static_cast<bool>(event.other));
    });
    platform.physics.start();

    frame();
    // Now 90.1 apart, within the 100 + 1 of both radii. Sensors report but do not push, so x stays
    // exact.
    prey.x = 90.1F;
    frame();
    EXPECT_EQ(prey.x, 90.1F);
    prey.removeSelf();
    frame();
    // The end arrives after prey was removed, so its event has no other body to offer.
    EXPECT_THAT(heard, ElementsAre(std::tuple(CollisionPhase::Began, 1, 2, true),
                                   std::tuple(CollisionPhase::Ended, 1, 2, false)));
}

} // namespace
} // namespace vb
