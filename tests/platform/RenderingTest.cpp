/*
 * Builds small scenes on a 1024 x 768 stage, takes screenshots and checks single pixels or the box
 * around the red ink against positions worked out by hand. Masks, group fading, blending, drawing
 * over a group, turning and text are covered this way, while line wrapping is tested without
 * drawing. The last tests damage real picture files byte by byte, so that the size check and the
 * decoder meet headers and pixel data that do not agree with the file.
 */
#include "platform/display/Image.h"
#include "platform/display/Text.h"
#include "platform/sdl/SdlBackend.h"
#include "support/PlatformTest.h"

#include <fmt/format.h>

#include <ranges>

namespace vb {
namespace {

using Rendering = test::PlatformTest;
using testing::ElementsAre;
using testing::SizeIs;

constexpr Color kRed{255, 0, 0};

// Gives the smallest box around the pixels with a red value above 127, so white counts as ink as
// well as red. Each pixel adds a 1 x 1 box, which makes the far edges exclusive: a last inked
// column of 109 gives xMax 110.
Bounds inkOf(const Screenshot& shot)
{
    Bounds ink;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if (shot.at(x, y).r > 127)
                ink.include(Bounds::from({static_cast<float>(x), static_cast<float>(y)}, {1, 1}));
    return ink;
}

TEST_F(Rendering, AMaskCutsItsGroupAndFollowsChanges)
{
    writeHalfPicture("mask.png", 80, 40);
    Group& group = stage.addGroup({100, 100});
    Rectangle& fill = group.addRectangle(Bounds::centred({200, 200}), kRed);
    group.setMask("mask.png", {10, 0});
    // The 80 x 40 mask is centred at (110, 100) and spans x 70 to 150, but only its left half is
    // opaque, which leaves 70 to 110. The fill spans 0 to 200 and does not limit it.
    EXPECT_EQ(inkOf(screenshot()), (Bounds{70, 80, 110, 120}));

    fill.x = 90;
    // Centred 90 further right, the fill now begins at x = 90, so the left edge of the ink moves
    // while the mask's edge at 110 holds.
    EXPECT_EQ(inkOf(screenshot()), (Bounds{90, 80, 110, 120}));

    DrawList before;
    DrawList after;
    platform.display.draw(before);
    group.x += 7;
    platform.display.draw(after);
    // An equal stamp means the layer's content counts as unchanged, so moving the group costs no
    // new rendering of it.
    EXPECT_EQ(before.at(0).stamp, after.at(0).stamp) << "moving the group must not redraw its layer";
}

TEST_F(Rendering, AGroupThatFadesAsOneHidesItsOwnHiddenParts)
{
    stage.addRectangle(platform.display.contentBounds(), {255, 255, 255});
    // Blue spans x - 30 to x + 30 and red x to x + 60, so they overlap in the 30 pixels right of
    // x. The two figures differ only in fadesAsOne.
    const auto drawHalfFaded = [&](bool asOne, float x) {
        Group& figure = stage.addGroup({x, 100});
        figure.addRectangle(Bounds::centred({60, 60}), {0, 0, 255});
        figure.addRectangle(Bounds::from({0, -30}, {60, 60}), kRed);
        figure.alpha = 0.5F;
        figure.fadesAsOne = asOne;
    };
    drawHalfFaded(false, 100);
    drawHalfFaded(true, 300);

    const Screenshot shot = screenshot();
    // Red spans 300 to 360 and blue ends at 330, so 350 shows red alone: at half alpha over white,
    // green is about 128. The overlap at 310 must match it exactly when the group fades as one.
    const Color redAlone = shot.at(350, 100);
    EXPECT_NEAR(redAlone.g, 128, 1);
    EXPECT_NE(shot.at(110, 100), redAlone) << "the blue should show through the red";
    EXPECT_EQ(shot.at(310, 100), redAlone);
    EXPECT_NE(shot.at(280, 100), redAlone) << "only the blue";
}

TEST_F(Rendering, MultiplyDarkensOnlyWhereThePictureIsOpaque)
{
    writeHalfPicture("half.png", 40, 20);
    stage.addRectangle(platform.display.contentBounds(), {200, 100, 50});
    Image& image = stage.addImage("half.png", {40, 20}, {100, 100});
    image.fill = {128, 255, 0};
    image.blendMode = BlendMode::Multiply;

    const Screenshot shot = screenshot();
    // Picture, fill and background are multiplied per channel: 200 x 128 / 255 is about 100, 100 x
    // 255 / 255 stays 100, and 50 x 0 is 0. At x = 110 the picture is transparent and the
    // background stays as it was.
    EXPECT_EQ(shot.at(90, 100), (Color{100, 100, 0}));
    EXPECT_EQ(shot.at(110, 100), (Color{200, 100, 50}));
}

/// Draws other groups over the one it belongs to: one as its shape in a colour, the others as they are.
class Over : public DrawnOver {
public:
    // Keeps a reference and plain pointers and owns none of the groups, so they must outlive this
    // object.
    Over(Group& shaped, std::vector<Group*> asTheyAre) : m_shaped(shaped), m_asTheyAre(std::move(asTheyAre)) {}

    void drawOver(Group& group, DrawList& quads, const Transform& toPicture) override
    {
        // Goes from the screen back into the group's own space and on to the picture. Joined with
        // another group's toScreen, it puts that group where it would appear on the screen.
        const Transform fromScreen = toPicture * group.toScreen().inverse();
        // The shape is drawn only for a visible group, and back() is touched only after drawShape
        // says it added something; otherwise the tint would land on another quad, or on an empty
        // list.
        if (m_shaped.isShown() && m_shaped.drawShape(quads, fromScreen * m_shaped.toScreen(), 0.5F))
            quads.back().tint = {255, 200, 100};
        for (Group* each : m_asTheyAre)
            each->drawInto(quads, fromScreen * each->toScreen(), 1);
    }

private:
    Group& m_shaped;
    std::vector<Group*> m_asTheyAre;
};

// A two-coloured figure behind a green one, partly covered: its shape in one colour and a label as it is are drawn
// over the green, and only over it, and what draws them back over the figure in turn does not.
TEST_F(Rendering, WhatAGroupsOwnerDrawsOverItShowsOnlyOverIt)
{
    stage.addRectangle(platform.display.contentBounds(), kWhite);
    Group& behind = stage.addGroup({100, 100});
    behind.addRectangle(Bounds::centred({60, 60}), {0, 0, 255});
    behind.addRectangle(Bounds::from({0, -30}, {30, 60}), kRed);
    Group& label = stage.addGroup({100, 60});
    label.addRectangle(Bounds::centred({40, 10}), kBlack);
    Group& front = stage.addGroup({110, 100});
    front.addRectangle(Bounds::from({-20, -50}, {60, 80}), {0, 255, 0});
    front.drawnOver = std::make_unique<Over>(behind, std::vector{&label});
    // Front draws label and label draws front, which makes a ring. Drawing has to stop after one
    // step or the screenshot would never finish.
    label.drawnOver = std::make_unique<Over>(front, std::vector{&front});

    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.at(80, 100), (Color{0, 0, 255})) << "where nothing covers it, it is itself";
    // At 125 the covered figure is red and at 95 it is blue, both under the front, which spans x
    // 90 to 150. The tint (255, 200, 100) at half strength over green gives about (128, 228, 50)
    // for either.
    EXPECT_EQ(shot.at(125, 100), shot.at(95, 100)) << "one colour, whatever the colours beneath";
    EXPECT_NEAR(shot.at(125, 100).r, 128, 2);
    EXPECT_NEAR(shot.at(125, 100).g, 228, 2);
    EXPECT_NEAR(shot.at(125, 100).b, 50, 2);
    EXPECT_EQ(shot.at(145, 100), (Color{0, 255, 0})) << "elsewhere the front stays solid";
    // The label was added before the front and lies under it here, so black can only come from
    // being drawn over it.
    EXPECT_EQ(shot.at(115, 60), kBlack);
    EXPECT_EQ(shot.at(125, 40), kWhite) << "nothing is drawn outside the front";

    behind.isVisible = false;
    EXPECT_EQ(screenshot().at(125, 100), (Color{0, 255, 0})) << "what is hidden shows nowhere";
}

TEST_F(Rendering, AnObjectTurnsAndScalesAboutItsReferencePoint)
{
    Rectangle& bar = stage.addGroup({100, 100}).addRectangle(Bounds::centred({60, 10}), kRed);
    bar.setReferencePoint(ReferencePoint::CenterLeft);
    bar.xScale = 2;
    bar.rotation = 90;

    // Scaled to 120 and turned about its left end at (100, 100), the bar hangs down from y = 100
    // to 220 and keeps 5 on either side of x = 100.
    EXPECT_EQ(inkOf(screenshot()), (Bounds{95, 100, 105, 220}));
    EXPECT_NEAR(bar.contentBounds().yMax, 220, 1e-3);
}

TEST_F(Rendering, TextFillsItsMeasuredBoxUprightAndTurned)
{
    for (const Font font : {Font::Text, Font::Script, Font::Title, Font::Hand}) {
        Text& text = stage.addText("HÉROS DU JARDIN", {font, 30}, {500, 380});
        text.setScale(1.5F);
        const Bounds upright = inkOf(screenshot());
        // The tolerance leaves room for the space around the letters; the turned text is then
        // compared with the upright ink itself, so there 3 is enough.
        EXPECT_NEAR(upright.size().width, text.width() * 1.5F, 14);
        EXPECT_NEAR(upright.centre().y, 380, 8);

        text.rotation = 90;
        const Bounds turned = inkOf(screenshot());
        EXPECT_NEAR(turned.size().height, upright.size().width, 3);
        EXPECT_NEAR(turned.size().width, upright.size().height, 3);
        // Removed so that the next font's ink is measured alone.
        text.removeSelf();
    }
}

TEST_F(Rendering, BoxedTextWrapsAndAligns)
{
    Text& text = stage.addText("un", {.size = 30, .box = {200, 0}, .align = TextAlign::Right}, {100, 100},
                               ReferencePoint::TopLeft);
    // The box is 200 wide from x = 100, so right-aligned text ends near 300.
    EXPECT_NEAR(inkOf(screenshot()).xMax, 300, 4);

    text.setText("one two three four five six seven");
    // With a height of 0 in the box, the text decides the height: the width stays at 200 while
    // wrapping takes it down to y = 172.
    EXPECT_EQ(text.contentBounds(), (Bounds{100, 100, 300, 172}));
}

TEST_F(Rendering, AnAccentedCapitalDoesNotLowerItsLine)
{
    const auto inkBelowBaseline = [this](const std::string& line) {
        const Fonts::Raster raster = platform.display.fonts.rasterise(Font::Text, 60, line);
        // Searches the coverage from its end for the last sample that is not zero. base() points
        // one past it, and whole division by the width gives its row: with a width of 10, sample
        // 57 gives 58 / 10 = 5.
        const auto lastInk = std::ranges::find_if(raster.coverage | std::views::reverse, std::identity());
        const auto rows = (lastInk.base() - raster.coverage.begin()) / static_cast<int>(raster.size.width);
        return static_cast<float>(rows) - raster.baseline;
    };
    EXPECT_NEAR(inkBelowBaseline("\u00C9T\u00C9"), inkBelowBaseline("ETE"), 1);
}

TEST(WrapText, BreaksAtMarksThenSpacesThenWholeCharacters)
{
    // The width of a line is its number of bytes, with a limit of 5, so the results can be counted
    // by hand.
    const auto wrap = [](std::string_view text) {
        return wrapText(text, "<br>", 5, [](const std::string& line) { return static_cast<float>(line.size()); });
    };
    EXPECT_THAT(wrap(""), ElementsAre(""));
    // Two marks in a row leave an empty line between them, but a mark at the very end adds none.
    // An empty text still gives one line.
    EXPECT_THAT(wrap("a<br><br>b<br>"), ElementsAre("a", "", "b"));
    // A space stays at the end of its line and counts: "ab cd " would be 6, so the break comes
    // after "ab ".
    EXPECT_THAT(wrap("ab cd ef"), ElementsAre("ab ", "cd ef"));
    EXPECT_THAT(wrap("abcdefg"), ElementsAre("abcde", "fg"));
    // Each é takes two bytes. Two make 4 and a third would make 6, so the break falls after 4
    // bytes and never inside a character.
    EXPECT_THAT(wrap("éééé"), ElementsAre("éé", "éé"));
}

TEST(ErrorBox, WrapsAMessageToLinesThatCanBeReadAtAGlance)
{
    const std::string message =
        "vaskbimbles: /home/player/.local/share/vaskbimbles/settings.json: not JSON at line 12, "
        "column 40, where a value was cut short\nSee the manual.";
    std::vector<std::string> lines;
    for (const auto line : std::views::split(boxLines(message), '\n'))
        lines.emplace_back(line.begin(), line.end());
    // The 125 characters before the line break need two lines of at most 72, and the message's own
    // break begins the third.
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_EQ(lines[2], "See the manual.");
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 72) << line;
    // With all line breaks taken out of both, the texts must be equal, so wrapping may add breaks
    // but not drop or change a character, spaces included.
    std::string rejoined = message;
    std::erase(rejoined, '\n');
    EXPECT_EQ(fmt::format("{}", fmt::join(lines, "")), rejoined);
}

TEST_F(Rendering, AMissingPictureFailsWithoutAWindow)
{
    EXPECT_THROW(stage.addImage("nowhere.png"), std::runtime_error);
}

/// The CRC-32 that closes a PNG chunk.
std::uint32_t checksumOf(std::string_view bytes)
{
    // The mask 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
    // polynomial is applied only for a set bit without a branch.
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

TEST_F(Rendering, APictureLargerThanAnyOfTheGameIsRefusedByName)
{
    // A well-formed picture whose header claims 60000 x 60000 pixels, 14 GB once decoded.
    writeHalfPicture("huge.png", 8, 8);
    std::string png = *readFile(platform.directories.resources / "huge.png", kLargestContentFile);
    // A PNG starts with 8 signature bytes and the 4-byte length of the header chunk, so the
    // chunk's type is at 12, its width at 16 and its height at 20. The checksum covers the type
    // and 13 data bytes, 17 in all, and follows at 29.
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kHeaderLength = 17;
    for (const std::size_t at : {16, 20})
        png.replace(at, 4, std::string{'\0', '\0', '\xea', '\x60'});
    // Computed after the size was changed; with the old checksum the header could be refused as
    // damaged before its size was looked at.
    const std::uint32_t crc = checksumOf(std::string_view(png).substr(kHeader, kHeaderLength));
    png.replace(kHeader + kHeaderLength, 4, std::string{char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)});
    writeFile("huge.png", png);

    backend.log().failsOnMissingPicture = false;
    stage.addImage("huge.png");
    EXPECT_NO_THROW(screenshot());
    EXPECT_TRUE(backend.log().said("ERROR : huge.png is 60000 x 60000 pixels, larger than any picture of the game"));
}

TEST_F(Rendering, APictureWhosePixelsCannotBeDecodedIsMissingAndTheRestIsDrawn)
{
    writeHalfPicture("damaged.png", 80, 40);
    const std::string whole = *readFile(platform.directories.resources / "damaged.png", kLargestContentFile);
    writeFile("damaged.png", whole.substr(0, whole.size() / 2)); // The header is whole; the pixels are not.
    backend.log().failsOnMissingPicture = false;
    stage.addRectangle(Bounds::from({300, 300}, {10, 10}), kRed);
    stage.addImage("damaged.png").setPosition({100, 100});
    // The damaged picture would be centred at (100, 100), so any red pixel of it would stretch the
    // box beyond the square at 300.
    EXPECT_EQ(inkOf(screenshot()), (Bounds{300, 300, 310, 310}));
    EXPECT_THAT(backend.log().missingAssets, ElementsAre(testing::StartsWith("picture ")));
    EXPECT_TRUE(backend.log().said("ERROR : cannot load "));
}

TEST_F(Rendering, AJpegIsMeasuredAsItsDecoderReadsItsHeader)
{
    writeHalfPicture("huge.jpg", 8, 8);
    std::string jpeg = *readFile(platform.directories.resources / "huge.jpg", kLargestContentFile);
    const auto bigEndian = [](std::size_t value) { return std::string{char(value >> 8), char(value & 255)}; };
    // The casts matter where char is signed: a byte such as 0xff would otherwise turn negative and
    // spoil the length.
    const auto lengthAt = [&](std::size_t at) { return std::uint8_t(jpeg[at]) << 8 | std::uint8_t(jpeg[at + 1]); };
    // Starts behind the two-byte start marker and hops from segment to segment. A length counts
    // its own two bytes but not the marker, hence the 2 added. The walk relies on the file having
    // a \xff\xc0 frame before its pixel data.
    std::size_t frame = 2;
    while (jpeg.compare(frame, 2, "\xff\xc0") != 0)
        frame += 2 + lengthAt(frame + 2);
    // The frame asks for 20000 x 20000 pixels, 1.6 GB, behind a fill byte that the decoder skips.
    constexpr std::size_t kHeightAt = 5;
    jpeg.replace(frame + kHeightAt, 4, bigEndian(20000) + bigEndian(20000));
    // Measured before the fill byte goes in, so later positions behind the frame add 1.
    const std::size_t frameEnd = frame + 2 + lengthAt(frame + 2);
    jpeg.insert(frame, 1, '\xff');

    // A reader of the markers alone takes the fill byte for a marker and the frame's own for a length, and lands in
    // a comment that the decoder passes over, on a planted frame of 16 x 16.
    const std::size_t landing = frame + 4 + lengthAt(frame + 2) - 2;
    // The comment goes right behind the shifted frame, and its text starts after 4 bytes of marker
    // and length.
    const std::size_t commentStart = frameEnd + 1 + 4;
    std::string comment(landing - commentStart + 20, '\0');
    comment.replace(landing - commentStart, 9, "\xff\xc0\x00\x11\x08\x00\x10\x00\x10");
    // The length written counts its own two bytes, hence + 2, and at a little over 49000 it still
    // fits the two bytes a segment has for it.
    jpeg.insert(frameEnd + 1, "\xff\xfe" + bigEndian(comment.size() + 2) + comment);
    writeFile("huge.jpg", jpeg);

    backend.log().failsOnMissingPicture = false;
    stage.addImage("huge.jpg");
    EXPECT_TRUE(backend.log().said("ERROR : huge.jpg is 20000 x 20000 pixels, larger than any picture of the game"));
}

} // namespace
} // namespace vb
