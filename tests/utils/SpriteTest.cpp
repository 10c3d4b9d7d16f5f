#include "utils/CoreTest.h"

namespace vb {
namespace {

using testing::ElementsAre;

struct Sprites : test::CoreTest {
    std::vector<float> shownOver(const Sprite& sprite, int ticks)
    {
        std::vector<float> shown;
        for (; ticks > 0; --ticks, frame())
            shown.push_back(sprite.children().front()->x);
        return shown;
    }
};

TEST_F(Sprites, PlayAtTheirSpeedAndChainOrStop)
{
    int completions = 0;
    EXPECT_THAT(shownOver(addToy("long", {.next = "short"}), 7), ElementsAre(1, 2, 3, 4, 11, 12, 11));
    EXPECT_THAT(shownOver(addToy("long", {.speed = 0.5, .frame = 3}), 5), ElementsAre(3, 3, 4, 4, 1));
    EXPECT_THAT(shownOver(addToy("long", {.speed = 2}), 3), ElementsAre(1, 3, 1));
    EXPECT_THAT(shownOver(addToy("short", {.after = [&] { ++completions; }}), 6), ElementsAre(11, 12, 11, 12, 11, 12));
    EXPECT_THAT(shownOver(addToy("short", {.onComplete = [&] { ++completions; }}), 4), ElementsAre(11, 12, 12, 12));
    addToy("wait", {.onComplete = [&] { ++completions; }});
    frame();
    EXPECT_EQ(completions, 3);
}

TEST_F(Sprites, AClipStartedFromAfterKeepsItsOwnOptions)
{
    bool completed = false;
    Sprite& sprite = addToy("short");
    sprite.play("short", {.after = [&] { sprite.play("long", {.onComplete = [&] { completed = true; }}); }});
    EXPECT_THAT(shownOver(sprite, 5), ElementsAre(11, 12, 1, 2, 3));
    EXPECT_FALSE(completed);
    frame();
    EXPECT_TRUE(completed);
}

TEST_F(Sprites, PlaceTheAnchorOnTheLayerAlsoAfterAReload)
{
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(addToy("long").localBounds(), (Bounds{-13, -20, -5, -4}));
        core.spriteManager.required({});
    }
}

TEST_F(Sprites, StandInForAMissingClipButNotAMissingCharacter)
{
    EXPECT_EQ(addToy("dance").anim(), "long");
    EXPECT_TRUE(backend.log().said("MISSING ANIM\tdance"));
    EXPECT_THROW(stage.add<Sprite>(core.spriteManager, "nobody", "idle"), SetupError);
}

} // namespace
} // namespace vb
