/*
 * Checks who hears a touch, in what order, and what a change of scene does meanwhile. Listeners
 * and scenes write their names into one shared log, heard, and the tests compare its order with
 * the one expected. Reading the log through heardOn empties it, so a check sees the events of its
 * own touch and nothing earlier.
 */
#include "platform/display/Image.h"
#include "support/PlatformTest.h"

namespace vb {
namespace {

using testing::ElementsAre;

struct TouchRouting : test::PlatformTest {
    void listen(TouchListeners& listeners, const std::string& name, bool consumes = false)
    {
        // The comma expression logs the name first, then returns whether the touch is consumed.
        listeners.bind(owner, [=, this](const TouchEvent&) { return heard.push_back(name), consumes; });
    }

    std::vector<std::string> heardOn(TouchPhase phase, Vector2D point)
    {
        touch(phase, point);
        return std::exchange(heard, {});
    }

    static constexpr Bounds kArea{0, 0, 100, 100};
    std::vector<std::string> heard;
};

TEST_F(TouchRouting, GoesFrontToBackUntilConsumedThenToTheScreen)
{
    listen(platform.touches.screen, "screen");
    listen(stage.addRectangle({0, 0, 50, 50}, kWhite).touch, "back", true);
    Group& group = stage.addGroup();
    listen(group.touch, "group");
    listen(group.addHitArea(kArea).touch, "hit area");
    listen(group.addRectangle(kArea, kWhite, 0).touch, "transparent");
    listen(group.addRectangle(kArea, kWhite).touch, "front");

    // At 10 the small rectangle behind the group consumes the touch, so the screen hears nothing;
    // at 90 the touch misses it and reaches the screen. A group hears after its children.
    EXPECT_THAT(heardOn(TouchPhase::Began, {10, 10}), ElementsAre("front", "hit area", "group", "back"));
    EXPECT_THAT(heardOn(TouchPhase::Moved, {90, 90}), ElementsAre("front", "hit area", "group", "screen"));
    group.isVisible = false;
    EXPECT_THAT(heardOn(TouchPhase::Ended, {90, 90}), ElementsAre("screen"));
    EXPECT_THAT(heardOn(TouchPhase::Moved, {10, 10}), ElementsAre()) << "a mouse that only hovers is no touch";
}

TEST_F(TouchRouting, TheFocusHearsFirstAnywhereAndOnlyAStillTouchTaps)
{
    Rectangle& object = stage.addRectangle(kArea, kWhite);
    listen(object.touch, "touch", true);
    listen(object.tap, "tap");

    heardOn(TouchPhase::Began, {10, 10});
    platform.touches.setFocus(&object);
    // The release is far outside the object, which still hears it as the focus; having moved that
    // far, it is no tap.
    EXPECT_THAT(heardOn(TouchPhase::Ended, {500, 500}), ElementsAre("touch"));
    heardOn(TouchPhase::Began, {10, 10});
    EXPECT_THAT(heardOn(TouchPhase::Ended, {12, 11}), ElementsAre("touch", "tap"));
}

// Logs each step of its life, its destruction included, so the log it refers to must outlive it.
struct StoryScene : Scene {
    StoryScene(Display& display, std::string title, std::vector<std::string>& log)
        : Scene(display), name(std::move(title)), story(log)
    {
        tell("create");
    }
    ~StoryScene() override { tell("destroy"); }
    void willEnter() override { tell("willEnter"); }
    void enter() override { tell("enter"); }
    void exit() override { tell("exit"); }
    void tell(const std::string& event) { story.push_back(name + " " + event); }

    std::string name;
    std::vector<std::string>& story;
};

TEST_F(TouchRouting, AChangeOfSceneRunsOnceInOrderAndTakesNoTouches)
{
    const auto go = [&](const char* name, SceneEffect effect) {
        // The name is copied because it is a parameter of go and is gone once go returns.
        platform.scenes.gotoScene([&, name](Group& parent) -> Scene& { return parent.add<StoryScene>(name, heard); },
                                  effect, 150);
    };
    listen(platform.touches.screen, "touched");
    go("a", SceneEffect::Fade);
    frames(10);
    heard.clear();

    go("b", SceneEffect::FromRight);
    // Asked for while the change to b is under way, c is never even created.
    go("c", SceneEffect::FromRight);
    tap(Vector2D{5, 5});
    EXPECT_GT(platform.scenes.current()->x, 0);
    // Five frames are 167 ms, just past the 150 ms of the effect.
    frames(5);
    EXPECT_THAT(heard, ElementsAre("a exit", "b create", "b willEnter", "b enter", "a destroy"));
    EXPECT_EQ(platform.scenes.current()->x, 0);
    // A scene still alive would log its end after heard, a member of the derived fixture, had been
    // destroyed ahead of the base.
    platform.clearStage();
}

} // namespace
} // namespace vb
