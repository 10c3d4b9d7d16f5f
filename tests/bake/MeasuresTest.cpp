/*
 * Follows the anchors of a drawing from its source through the baked files to the sizes and points
 * that the game uses. A test draws a sheet or picture with anchors, bakes it, then fits a robot,
 * creature, food or text column to it and compares the numbers. Anchors are in the units of the
 * drawing, so the scale of the pixels must not show in them. Mistakes are caught at the bake where
 * possible, and otherwise when an anchor is asked for.
 */
#include "Bakery.h"
#include "platform/Events.h"
#include "platform/data/Json.h"
#include "platform/display/Textures.h"
#include "play/factory/FittedKinds.h"
#include "utils/CenteredTextbox.h"
#include "utils/Scheduler.h"
#include "utils/SpriteManager.h"

#include <fmt/core.h>

namespace vb::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The pieces join into one line, so mistakes in them keep one line number. Brow and chin are
// neither the upper left nor the lower right corner of the face. The muzzle comes last because a
// test below cuts the text off there.
constexpr const char* kRobotAnchors = R"(<anchor name="body" size="100 150"/><anchor name="centre" at="0 -70"/>)"
                                      R"(<anchor name="eye" at="{5 * 2} -120"/><anchor name="brow" at="30 -100"/>)"
                                      R"(<anchor name="chin" at="-10 -140"/><anchor name="muzzle" at="40 -90"/>)";

/// A bar's mask, whose drawing is not centred on its origin.
std::string troughOf(const std::string& anchors, const std::string& figure = R"(figure="trough")")
{
    // The view runs from -60 to 40, so its centre is at -10,0.
    return fmt::format(R"(<picture name="trough.png" size="100 20" view="-60 -10 100 20" scale="2" {}>{})"
                       R"(<rect x="-50" y="-8" width="80" height="16"/></picture>)",
                       figure, anchors);
}

/// On a line of its own, so that a mistake in it names line 2.
std::string sheetOf(const std::string& figure, const std::string& inside, const std::string& name = "toy_main")
{
    // The dot gives the sheet a picture to bake. The scale of 2 is there to show that anchors do
    // not take it on.
    return fmt::format("\n<sheet name=\"{}\" scale=\"2\" {}>{}<frame id=\"dot\"><circle r=\"3\"/></frame></sheet>",
                       name, figure, inside);
}

class MeasuresTest : public Bakery {
protected:
    FigureAnchors bakedAnchors() const
    {
        // Reads what the last bake wrote, so bakeCleanly() has to come first. It fits drawings
        // that keep the default sheet name.
        return readFigureAnchors("toy_main", Json::load(assets() / "sheet/toy_main.json"));
    }

    ConsoleLog log;
};

TEST_F(MeasuresTest, ARobotsKindTakesItsSizeAndPointsFromItsDrawing)
{
    // This sheet has a name of its own, as the robot's anchors are reached here through
    // SpriteManager and FittedKinds instead of bakedAnchors().
    draw("char/robots/blender.svg",
         sheetOf(R"(figure="pursuit robot")", kRobotAnchors + std::string(R"(<anchor name="runner" size="60 80"/>)"),
                 "vasktracker6_main"));
    bakeCleanly();

    // As a level asks for it.
    Clock clock;
    Events events;
    Scheduler scheduler(clock, events);
    Textures textures(assets(), log);
    SpriteManager sprites(assets(), textures, scheduler, log);
    const RobotEntry& kind = *MachineFactory::findRobot("vt_6");
    FittedKinds kinds(sprites);
    const RobotEntry& robot = kinds.robot(kind);
    const float scale = kind.figure.customScale; // The sheet's own scale is the pictures', not the anchors'.
    EXPECT_EQ(robot.figure.hitOrigin, (Vector2D{0, -70} * scale));
    EXPECT_EQ(robot.figure.eyes, (Vector2D{10, -120} * scale));
    // Brow is 30,-100 and chin is -10,-140, so the box takes its left and top from the chin and
    // its right and bottom from the brow.
    EXPECT_EQ(robot.figure.face, (Bounds{-10 * scale, -140 * scale, 30 * scale, -100 * scale}))
        << "between its two corners, whichever they are";
    EXPECT_EQ(robot.shot.offset, (Vector2D{40, -90} * scale));
    EXPECT_EQ(robot.figure.touchBox->width, 100 * scale);
    EXPECT_GT(robot.figure.maxHeight, 150 * scale) << "the life bar stands above the figure";

    // The same drawing, running in a pursuit at a scale of its own.
    const FactoryEntry& runner = kinds.pursuitRobot(PursuitRobot::Runner);
    const float runnerScale = runner.customScale;
    // The size comes from the runner anchor, 60 by 80, and not from the body's 100 by 150.
    EXPECT_EQ(runner.touchBox->width, 60 * runnerScale);
    EXPECT_EQ(runner.touchBox->height, 80 * runnerScale);
}

TEST_F(MeasuresTest, ACreatureShootsFromAMuzzleForEachAttackButItsBlast)
{
    draw(
        "char/toy.svg",
        sheetOf(
            R"(figure="crunch")",
            R"(<anchor name="body" size="120 160"/><anchor name="centre" at="0 -60"/><anchor name="eye" at="8 -100"/>)"
            R"(<anchor name="bar" at="0 -180"/><anchor name="runner" size="50 150"/><anchor name="muzzle1" at="40 -50"/>)"
            R"(<anchor name="muzzle2" at="30 -80"/><anchor name="muzzle3" at="70 -150"/>)"
            R"(<anchor name="brow" at="-20 -130"/><anchor name="chin" at="30 -70"/>)"));
    bakeCleanly();

    const CreatureEntry crunch = MachineFactory::fitted(MachineFactory::creature(CreatureId::Crunch), bakedAnchors());
    // Shots count from 0 and muzzles from 1: shots[0] leaves from muzzle1 and shots[2] from
    // muzzle3. The fourth has no muzzle and keeps a zero offset.
    EXPECT_EQ(crunch.shots[0].offset, (Vector2D{40, -50}));
    EXPECT_EQ(crunch.shots[2].offset, (Vector2D{70, -150}));
    EXPECT_EQ(crunch.shots[3].offset, Vector2D{}) << "the ground slam goes off at the feet";
    // The height comes from the bar anchor at -180, not from the body's height of 160.
    EXPECT_EQ(crunch.figure.maxHeight, 180);
    EXPECT_EQ(crunch.figure.touchBox->width, 120);

    // The runner is made from the fitted figure, whose touch box is 120 wide, and fitRunner() then
    // replaces that box with the runner anchor's.
    FactoryEntry runner = MachineFactory::runner(crunch.figure);
    MachineFactory::fitRunner(runner, bakedAnchors());
    EXPECT_EQ(runner.touchBox->width, 50) << "narrower as it runs than as it fights";
    EXPECT_EQ(runner.touchBox->height, 150);
}

TEST_F(MeasuresTest, FoodIsTouchedWhereItsDrawingSaysWithRoomForAFingerBelow)
{
    draw("char/toy.svg", sheetOf(R"(figure="food")", R"(<anchor name="body" size="90 40"/>)"));
    bakeCleanly();

    const FoodEntry food = MachineFactory::fitted(*MachineFactory::findFood("itemFood_barka"), bakedAnchors());
    const Bounds touched = food.figure.touchBox->bounds();
    // The box stands on the origin with y pointing down, so a body 40 high reaches up to -40. What
    // lies below 0 is added for the finger, and its depth is left open here.
    EXPECT_EQ(touched.size().width, 90);
    EXPECT_EQ(touched.yMin, -40);
    EXPECT_GT(touched.yMax, 0);
}

TEST_F(MeasuresTest, ADrawingThatLacksAnAnchorOfItsKindIsRefusedWithItsPlace)
{
    // Works because the muzzle is the last anchor in the text; one placed after it would be lost
    // as well.
    const std::string withoutMuzzle =
        std::string(kRobotAnchors).substr(0, std::string(kRobotAnchors).find("<anchor name=\"muzzle\""));
    const std::pair<std::string, std::string> cases[] = {
        {sheetOf(R"(figure="robot")", withoutMuzzle), "char/toy.svg:2: the robot lacks the anchor \"muzzle\""},
        {sheetOf(R"(figure="food")", ""), "char/toy.svg:2: the food lacks the anchor \"body\""},
        {sheetOf(R"(figure="pursuit robot")", kRobotAnchors),
         "char/toy.svg:2: the pursuit robot lacks the anchor \"runner\""},
        {sheetOf(R"(figure="robot")", kRobotAnchors + std::string(R"(<anchor name="nose" at="1 1"/>)")),
         "char/toy.svg:2: nothing reads an anchor \"nose\" of a robot"},
        {sheetOf(R"(figure="robot")", kRobotAnchors + std::string(R"(<anchor name="eye" at="1 1"/>)")),
         "char/toy.svg:2: the drawing already has an anchor \"eye\""},
        {sheetOf(R"(figure="dragon")", kRobotAnchors), "char/toy.svg:2: no figure is called \"dragon\""},
        {sheetOf("", kRobotAnchors), "char/toy.svg:2: only the sheet of a figure has anchors"},
        {sheetOf(R"(figure="robot")",
                 std::string(kRobotAnchors) + R"(<frame id="x"><anchor name="eye" at="1 1"/></frame>)"),
         "char/toy.svg:2: an <anchor> belongs directly in a <sheet> or a <picture>"},
        {"\n" + troughOf(R"(<anchor name="empty" at="0 0"/>)"), "char/toy.svg:2: the trough lacks the anchor \"full\""},
        {"\n" + troughOf(R"(<anchor name="empty" at="0 0"/>)", ""),
         "char/toy.svg:2: only the picture of a figure has anchors"},
        {"\n" + troughOf(R"(<anchor name="origin" at="0 0"/><anchor name="next" at="0 0"/>)"
                         R"(<repeat var="k" count="13"><anchor name="level{k + 1}" at="{k} 0"/></repeat>)",
                         R"(figure="first chapter path")"),
         "char/toy.svg:2: the first chapter path lacks the anchor \"level14\""},
    };
    for (const auto& [svg, reason] : cases) {
        draw("char/toy.svg", svg);
        expectMistake(reason);
    }

    // Should a kind be given a sheet that is no figure all the same, it says which anchor it missed, and where.
    draw("char/toy.svg", sheetOf("", ""));
    // A sheet with neither a figure nor anchors is no mistake to the baker, so the gap comes out
    // when the kind is fitted. The message still names the drawing's line, which therefore has to
    // travel in the baked file.
    bakeCleanly();
    const RobotEntry& kind = *MachineFactory::findRobot("vt_6");
    EXPECT_THAT([&] { MachineFactory::fitted(kind, bakedAnchors()); },
                ThrowsMessage<SetupError>(HasSubstr("the drawing char/toy.svg:2 of toy_main has no anchor \"body\"")));
}

TEST_F(MeasuresTest, APicturesAnchorsTravelInItsFileFromWhereItIsPlaced)
{
    // The drawing starts on the first line of its file, hence a.svg:1 in the message below.
    draw("graphics/a.svg", troughOf(R"(<anchor name="empty" at="{-25 - 5} 0"/><anchor name="full" at="30 4"/>)"));
    bakeCleanly();

    // The picture is placed by its centre, which is 10 units left of its drawing's origin.
    Textures textures(assets(), log);
    const FigureAnchors trough = readPictureAnchors(textures, "graphics/trough.png");
    // Measured from the centre at -10, -30 becomes -20 and 30 becomes 40. The picture's scale of 2
    // changes neither.
    EXPECT_EQ(trough.point(anchor::empty), (Vector2D{-20, 0}));
    EXPECT_EQ(trough.point(anchor::full), (Vector2D{40, 4}));
    EXPECT_THAT([&] { trough.point(anchor::rest); },
                ThrowsMessage<SetupError>(
                    HasSubstr("the drawing graphics/a.svg:1 of graphics/trough.png has no anchor \"rest\"")));
    // A missing picture is reported as missing, not as one that lacks the anchor.
    EXPECT_THAT([&] { readPictureAnchors(textures, "graphics/nope.png").point(anchor::rest); },
                ThrowsMessage<SetupError>(HasSubstr("the picture graphics/nope.png is missing")));
}

TEST_F(MeasuresTest, APictureDrawnInPlaceSaysWhereTheGameWritesOnIt)
{
    draw("graphics/a.svg", R"(<picture name="note.png" size="200 100" scale="2" view="100 50 200 100" )"
                           R"(figure="written in place"><anchor name="origin" at="0 0"/>)"
                           R"(<anchor name="text" at="{150 + 20} 90"/><anchor name="column" size="120 40"/>)"
                           R"(<rect x="100" y="50" width="200" height="100"/></picture>)");
    bakeCleanly();

    // Its words stand where its drawing puts them in the group that shows it, and a size is not moved with the points.
    Textures textures(assets(), log);
    const TextColumn column =
        columnOf(readPictureAnchors(textures, "graphics/note.png"), placeInPlace(textures, "graphics/note.png"));
    // The view's centre is 200,100, so the text anchor at 170,90 is kept as -30,-10, and the
    // placement adds the centre again. The column is 120 wide around that point and starts at 170
    // - 60 = 110.
    EXPECT_EQ(column.at, (Vector2D{110, 90}));
    EXPECT_EQ(column.width, 120);
}

TEST_F(MeasuresTest, APictureShowsAtItsDrawingsSizeWhateverItsPixels)
{
    draw("graphics/a.svg",
         R"(<picture name="button.png" size="7.5 4" scale="2"><rect width="8" height="4"/></picture>)");
    bakeCleanly();

    const auto texture = Textures(assets(), log).load("graphics/button.png");
    ASSERT_TRUE(texture);
    // 7.5 by 4 units at scale 2 are 15 by 8 pixels. The game shows the picture at the unit size,
    // half units included, so a finer scale sharpens it without making it larger.
    EXPECT_EQ(texture->size, (Size{15, 8}));
    EXPECT_EQ(texture->shown, (Size{7.5, 4}));
}

} // namespace
} // namespace vb::bake
