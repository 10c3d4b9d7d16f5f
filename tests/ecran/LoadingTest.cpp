#include "support/GameTest.h"
#include "utils/CenteredTextbox.h"

namespace vb {
namespace {

/// Two loading scenes in a row show how often, and with what, the first hands over: each calls the clean-up.
class LoadingScenes : public test::GameTest {
protected:
    int framesUntilLeaving()
    {
        int count = 0;
        for (; !platform.scenes.isChanging() && count < 300; ++count)
            frame();
        return count;
    }

    int cleanUps = 0;
    const SceneParams toAnotherHint{.ecran = SceneId::LoadingHint, .onLoading = [this] { ++cleanUps; }};
};

TEST_F(LoadingScenes, CleanUpBeforeThePurgeAndLetNothingOfTheOldScreenRunOn)
{
    goTo(SceneId::LoadingHint);
    const Handle<Scene> old = platform.scenes.current();
    const Owner leftover;
    int ticks = 0;
    int backKeys = 0;
    game.core.scheduler.add(leftover, [&] { ++ticks; });
    game.core.events.onAndroidBack.bind(leftover, [&] { ++backKeys; });
    game.core.run.androidKeyActive = true;

    bool wasThereToCleanUp = false;
    goTo(SceneId::Loading, {.ecran = SceneId::LoadingHint, .onLoading = [&] { wasThereToCleanUp = bool(old); }});
    EXPECT_TRUE(wasThereToCleanUp);
    EXPECT_FALSE(old);

    ticks = 0;
    platform.events.backKey.trigger(KeyPhase::Up);
    frames(5);
    EXPECT_GT(find<Sprite>()->frame(), 1);
    EXPECT_EQ(5 + framesUntilLeaving(), 15);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(backKeys, 0);
}

TEST_F(LoadingScenes, AHintWaitsFiveSecondsAndHandsTheParametersOn)
{
    goTo(SceneId::LoadingHint, toAnotherHint);
    EXPECT_TRUE(find<CenteredTextbox>());
    EXPECT_EQ(framesUntilLeaving(), 150);
    frames(10);
    EXPECT_EQ(cleanUps, 2);
}

TEST_F(LoadingScenes, HammeringOnAHintEntersTheNextSceneOnce)
{
    goTo(SceneId::LoadingHint, toAnotherHint);
    for (int taps = 0; taps < 3; ++taps)
        tap({5, 5});
    frames(100);
    EXPECT_EQ(cleanUps, 2);
}

} // namespace
} // namespace vb
