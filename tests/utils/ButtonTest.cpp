/*
 * Drives buttons by simulated touches and counts in `fired` how often their actions run. Each test
 * starts with one active button whose click sound is ready, then changes what happens between
 * touches: the finger strays, a button is replaced or removed, or a popup covers it. The back
 * key's test borrows the same counter for its own event.
 */
#include "utils/CoreTest.h"

namespace vb {
namespace {

struct Buttons : test::CoreTest {
    Buttons()
    {
        writeFile("audio/sfx/generic_touch.mp3", "");
        core.audio.required({"sfx/generic_touch"});
        core.touchInteraction.addButtonBehavior(button, [this] { ++fired; });
    }

    static constexpr Vector2D kOn{50, 50};
    static constexpr Vector2D kOff{300, 50};
    // Member initialisers run before the constructor's body, which already needs the button.
    Rectangle& button = stage.addRectangle({0, 0, 100, 100}, kWhite);
    int fired = 0;
};

TEST_F(Buttons, GrowAndClickThenFireOnReleaseUnlessTheFingerLeft)
{
    touch(TouchPhase::Began, kOn);
    EXPECT_FLOAT_EQ(button.xScale, 1.15F);
    EXPECT_EQ(backend.mixer().timesPlayed("generic_touch"), 1);
    touch(TouchPhase::Cancelled, kOn);
    EXPECT_EQ(fired, 1);

    touch(TouchPhase::Began, kOn);
    touch(TouchPhase::Moved, kOff);
    // Coming back onto the button does not revive a press that has left it.
    touch(TouchPhase::Moved, kOn);
    touch(TouchPhase::Ended, kOn);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(button.xScale, 1);
}

TEST_F(Buttons, StayDeactivatedThroughANewAction)
{
    core.touchInteraction.deactivateButtonBehavior(button);
    core.touchInteraction.removeButtonBehavior(button);
    // The old action adds 1 and this one 10, so the total tells which ran; a lost deactivation
    // would end at 20.
    core.touchInteraction.addButtonBehavior(button, [this] { fired += 10; });
    tap(kOn);
    core.touchInteraction.activateButtonBehavior(button);
    tap(kOn);
    EXPECT_EQ(fired, 10);
}

TEST_F(Buttons, OneRemovedWhilePressedBlocksNoOther)
{
    Rectangle& doomed = stage.addRectangle({250, 0, 350, 100}, kWhite);
    core.touchInteraction.addButtonBehavior(doomed, [] { ADD_FAILURE(); });
    touch(TouchPhase::Began, kOff);
    // The finger lifts only after its button has gone, and that must leave no press behind to
    // block the next tap.
    doomed.removeSelf();
    frame();
    touch(TouchPhase::Ended, kOff);
    tap(kOn);
    EXPECT_EQ(fired, 1);
}

TEST_F(Buttons, LieDeafUnderAPopupOnlyWhilePropagationStops)
{
    core.touchInteraction.stopTouchEventPropagation(stage.addRectangle(platform.display.contentBounds(), kBlack));
    tap(kOn);
    EXPECT_EQ(fired, 0);
    core.touchInteraction.stopPropagation = false;
    tap(kOn);
    EXPECT_EQ(fired, 1);
}

TEST_F(Buttons, TheBackKeyRestsAfterEachUseAndWhileInactive)
{
    core.events.onAndroidBack.bind(owner, [&] { ++fired; });
    core.run.androidKeyActive = false;
    pressBackKey();
    core.run.androidKeyActive = true;
    // The press after 15 frames comes too early and is ignored; 12 more are enough. So an ignored
    // press does not start the rest anew.
    for (const auto& [wait, expected] : {std::pair{0, 1}, {15, 1}, {12, 2}}) {
        frames(wait);
        pressBackKey();
        EXPECT_EQ(fired, expected);
    }
}

} // namespace
} // namespace vb
