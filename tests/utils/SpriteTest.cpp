/*
 * Checks how sprites step through their clips, place their pictures and report broken data. Most
 * tests add the fixture's "toy" and read the x of its first layer, which names the frame on show.
 * Speed, start frame, chaining and callbacks all come in through the play options, so the list of
 * x values over some ticks shows their effect.
 */
#include "utils/CoreTest.h"

namespace vb {
namespace {

using testing::ElementsAre;

struct Sprites : test::CoreTest {
    // Notes the x before it runs each frame, so the first value is what the sprite shows on being
    // added, and as many frames have passed as values are returned.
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
    // At half speed each frame lasts two ticks, and the clip starts at its third: 3, 3, 4, 4, then
    // round to 1.
    EXPECT_THAT(shownOver(addToy("long", {.speed = 0.5, .frame = 3}), 5), ElementsAre(3, 3, 4, 4, 1));
    EXPECT_THAT(shownOver(addToy("long", {.speed = 2}), 3), ElementsAre(1, 3, 1));
    EXPECT_THAT(shownOver(addToy("short", {.after = [&] { ++completions; }}), 6), ElementsAre(11, 12, 11, 12, 11, 12));
    EXPECT_THAT(shownOver(addToy("short", {.onComplete = [&] { ++completions; }}), 4), ElementsAre(11, 12, 12, 12));
    addToy("wait", {.onComplete = [&] { ++completions; }});
    frame();
    // One from each callback: `after` fires once although its clip goes round again, `onComplete`
    // fires once as its clip stops on 12, and a clip without layers completes too.
    EXPECT_EQ(completions, 3);
}

TEST_F(Sprites, AClipStartedFromAfterKeepsItsOwnOptions)
{
    bool completed = false;
    Sprite& sprite = addToy("short");
    // The new clip starts while the old one is still ending. Had the ending clip taken over the
    // new options, `completed` would be set before frame 4 was shown.
    sprite.play("short", {.after = [&] { sprite.play("long", {.onComplete = [&] { completed = true; }}); }});
    EXPECT_THAT(shownOver(sprite, 5), ElementsAre(11, 12, 1, 2, 3));
    EXPECT_FALSE(completed);
    frame();
    EXPECT_TRUE(completed);
}

TEST_F(Sprites, PlaceTheAnchorOnTheLayerAlsoAfterAReload)
{
    for (int load = 0; load < 2; ++load) {
        // The left edge is the layer's x plus the scale times source less offset: 1 + 2 * (3 - 10)
        // = -13. The top is 0 + 2 * (2 - 12) = -20, and the picture of 4 by 8 is drawn at 8 by 16.
        EXPECT_EQ(addToy("long").localBounds(), (Bounds{-13, -20, -5, -4}));
        // Requiring no character drops the toy, so the second round has to load it afresh.
        core.spriteManager.required({});
    }
}

TEST_F(Sprites, StandInForAMissingClipButNotAMissingCharacter)
{
    EXPECT_EQ(addToy("dance").anim(), "long");
    EXPECT_TRUE(backend.log().said("MISSING ANIM\tdance"));
    EXPECT_THROW(stage.add<Sprite>(core.spriteManager, "nobody", "idle"), SetupError);
}

TEST_F(Sprites, BrokenClipsAndSheetsNameTheirFileAndWhatIsWrong)
{
    writeFile("sheet/bad_main.json", R"({"sheetContentWidth": 8, "sheetContentHeight": 8, "offsets": [[1, 2]],
        "frames": [{"x": 0, "y": 0, "width": 4, "height": 8, "sourceX": 3, "sourceY": 2}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("nbLayer": 1, "sheet": ["toy_main"], "frames": [[[3,0,0,1,1,0,1]]])",
         "sheet/toy_main.json has no picture 3, which clip idle of char/broken.json shows"},
        {R"("nbLayer": "1", "sheet": ["toy_main"], "frames": [[[0,0,0,1,1,0,1]]])",
         "char/broken.json: clip idle: \"nbLayer\": a number was expected"},
        {R"("nbLayer": 1, "frames": [[[0,0,0,1,1,0,1]]])", "char/broken.json: clip idle: \"sheet\" is missing"},
        {R"("nbLayer": 1, "sheet": ["toy_main"], "frames": [[[0,0,0,1,1,0,1]], [[0,1,0]]])",
         "char/broken.json: clip idle: frame 2: a layer needs 7 or 9 values"},
        {R"("nbLayer": 1, "sheet": ["bad_main"], "frames": [[[0,0,0,1,1,0,1]]])",
         "sheet/bad_main.json: picture 0: \"scale\" is missing"},
    };
    for (const auto& [clip, error] : cases) {
        // A manager for each case, so that none answers with the clip that an earlier case loaded
        // from the same file name. The sprite's constructor throws, so nothing on the stage is
        // left referring to it.
        SpriteManager sprites(platform.directories.resources, platform.display.textures, core.scheduler, backend.log());
        writeFile("char/broken.json", R"({"idle": {)" + clip + "}}");
        EXPECT_THAT([&] { stage.add<Sprite>(sprites, "broken", "idle"); },
                    testing::ThrowsMessage<SetupError>(testing::HasSubstr(error)));
    }
}

} // namespace
} // namespace vb
