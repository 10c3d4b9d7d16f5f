/*
 * Bakes small drawings and compares the result with expected pixels or sheet measures. Art is
 * written into the test's content folder, bakeCleanly() turns it into pictures and sheets, and
 * pixelsOf() or loadBakedSheet() reads them back. Scales are chosen so that a shape fills whole
 * pixels where colours are compared exactly. Figures, sprites and the strip share the two squares
 * of writeBlocks(), which has to run before the bake.
 */
#include "Bakery.h"
#include "bake/look/BakedClips.h"
#include "bake/look/Board.h"
#include "bake/look/Strip.h"

#include <fmt/core.h>

namespace vb::bake {
namespace {

// Colours as cairo keeps them in memory: one 32-bit number with alpha in the top byte, then red,
// green and blue.
constexpr uint32_t kClear = 0, kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

class DrawingTest : public Bakery {
protected:
    /// All of a picture's pixels, row by row.
    std::vector<uint32_t> pixelsOf(const std::string& path) const
    {
        // Reading width times height pixels in one run works because rows of 32-bit pixels have no
        // padding in cairo. The copy is made while the surface is still alive.
        const Surface picture = loadSurface(assets() / path);
        const auto* first = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture.get()));
        return {first,
                first + cairo_image_surface_get_width(picture.get()) * cairo_image_surface_get_height(picture.get())};
    }

    /// Two squares of 10, one painted through a class and one through an id. The blue one goes 20 to the right.
    void writeBlocks()
    {
        // The string needs a delimiter of its own, as the bracket and quote after url(#paint would
        // end a plain raw string. A gradient with a single stop paints a solid colour. The blue
        // square's corner lies on its pivot, so at rest it stands at 10,0.
        draw("char/blocks.svg", R"svg(
            <style>.paint { fill: #f00 }</style>
            <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
            <sheet name="blocks_main">
              <frame id="red"><rect width="10" height="10" class="paint"/></frame>
              <frame id="blue" pivot="10 0"><rect x="10" width="10" height="10" fill="url(#paint)"/></frame>
            </sheet>)svg");
        write("char/blocks.clips", "character blocks\nrig\n red\n blue\npose apart\n blue x=20\n"
                                   "clip idle 2\n layers red blue\n key 1\n key 2 apart\n");
    }
};

TEST_F(DrawingTest, TemplatesRepeatsAndIncludesMakeVariants)
{
    // A picture in an included file is not baked for the file that includes it: unwanted.png must
    // not appear in the listing below.
    draw("art/dots.svg", R"svg(
        <let usual="#00f"/>
        <template id="dot" x="0" tint="{usual}"><rect x="{x}" width="1" height="1" fill="{tint}"/><slot/></template>
        <picture name="unwanted.png" size="1 1"><place template="dot"/></picture>)svg");
    // What fills a slot is read with the picture's names, not the template's. So {x - 1} is 2 - 1
    // = 1, and the translation of the outer dot moves the red dot to pixel 2; with the template's
    // own x of 0 it would land on pixel 0.
    draw("graphics/row.svg", R"svg(
        <include href="art/dots.svg"/>
        <repeat var="lang" in="en fr">
          <picture name="row_{lang}.png" size="3 1">
            <let x="2"/>
            <place template="dot" x="0" transform="translate(1)">
              <if test="lang == 'fr'"><place template="dot" x="{x - 1}" tint="#f00"/></if>
            </place>
          </picture>
        </repeat>
        <picture name="corner.png" size="1 1" scale="2" origin="center"><place template="dot"/></picture>)svg");
    bakeCleanly();

    EXPECT_THAT(filesBelow(assets() / "graphics"), testing::ElementsAre("corner.png", "row_en.png", "row_fr.png"));
    EXPECT_THAT(pixelsOf("graphics/row_en.png"), testing::ElementsAre(kClear, kBlue, kClear));
    EXPECT_THAT(pixelsOf("graphics/row_fr.png"), testing::ElementsAre(kClear, kBlue, kRed));
    // One unit at scale 2 is two pixels each way. With the origin in the centre, the dot covers
    // the lower right quarter alone.
    EXPECT_THAT(pixelsOf("graphics/corner.png"), testing::ElementsAre(kClear, kClear, kClear, kBlue));
}

TEST_F(DrawingTest, FiguresKeepTheirOwnIdsAndClasses)
{
    writeBlocks();
    // The scene gives the names paint and .paint other colours than the character's drawing does,
    // so a mix-up between the two files would show as a wrong pixel.
    draw("graphics/scene.svg", R"svg(
        <style>.paint { fill: #0f0 }</style>
        <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
        <picture name="scene.png" size="4 3" view="0 0 40 30">
          <rect width="40" height="30" fill="url(#paint)"/>
          <figure character="blocks" clip="idle" frame="2"/>
          <figure character="blocks" pose="apart*0.5" transform="translate(0 10)">red hide</figure>
          <rect y="20" width="10" height="10" class="paint"/>
          <sprite sheet="blocks_main" frame="blue" transform="translate(10 20)"/>
        </picture>)svg");
    bakeCleanly();

    // A pixel covers 10 units. In frame 2 the blue square is at 10 + 20 = 30, pixel 3 of the first
    // row. Half the pose puts it at 10 + 10 = 20, pixel 2 of the second row. The sprite is placed
    // by its pivot, so translate(10 20) puts it on pixel 1 of the third.
    EXPECT_THAT(pixelsOf("graphics/scene.png"), testing::ElementsAre(kRed, kGreen, kGreen, kBlue,   //
                                                                     kGreen, kGreen, kBlue, kGreen, //
                                                                     kGreen, kBlue, kGreen, kGreen));
}

TEST_F(DrawingTest, SheetsAreTrimmedAroundTheirPivots)
{
    // The first bar has a width of 0 and draws nothing, which blank="true" allows. The blur's
    // region counts in sizes of the square, so it reaches 90 units to each side and does not cut
    // the glow short.
    draw("char/fx.svg", R"svg(
        <filter id="blur" x="-9" y="-9" width="19" height="19"><feGaussianBlur stdDeviation="4"/></filter>
        <sheet name="fx_main" scale="2">
          <frame id="bar" count="3" pivot="100 0" blank="true"><rect x="-200" y="50" width="{10 * t}" height="4"/></frame>
          <frame id="glow"><rect width="10" height="10" filter="url(#blur)"/></frame>
        </sheet>)svg");
    bakeCleanly();

    const std::vector<BakedPicture> pictures = loadBakedSheet(assets(), "fx_main");
    ASSERT_EQ(pictures.size(), 4);
    const BakedPicture& bar = pictures[2];
    // The last bar is 10 by 4 units, or 20 by 8 pixels, and a border of one pixel on each side
    // makes 22 by 10. The anchor is the pivot measured from the trimmed corner: (100 + 200) * 2 +
    // 1 = 601 and (0 - 50) * 2 + 1 = -99.
    EXPECT_EQ(std::tuple(bar.id, bar.width, bar.height, bar.anchorX, bar.anchorY),
              std::tuple("bar.2", 22, 10, 601, -99));
    EXPECT_GT(pictures[3].width, 50) << "the blur reaches far beyond the square's 20 pixels";
}

TEST_F(DrawingTest, ADenseSheetHasMorePixelsToAUnit)
{
    draw("char/fx.svg", R"svg(
        <sheet name="fx_main" density="10"><frame id="dot" pivot="1 1"><rect width="4" height="2"/></frame></sheet>)svg");
    bakeCleanly();

    const BakedPicture dot = loadBakedSheet(assets(), "fx_main").at(0);
    // Ten pixels to a unit and the border give 4 * 10 + 2 = 42 and 2 * 10 + 2 = 22, and the pivot
    // at 1,1 lands on 11.
    EXPECT_EQ(std::tuple(dot.width, dot.height, dot.anchorX, dot.anchorY), std::tuple(42, 22, 11, 11));
}

TEST_F(DrawingTest, AStillLooksAsTheSameArtDrawnInPlace)
{
    // Each art is drawn twice over a background, once with STILL as a still and once as a plain group.
    const char* cases[] = {
        R"svg(<g transform="translate(3 2) rotate(30) scale(1.5)" fill="#0f0" opacity=".7">
             <STILL><rect width="6" height="4" filter="url(#blur)"/><circle r="2" class="paint"/></STILL></g>)svg",
        R"svg(<g transform="translate(1 1) skewX(10)">
             <mask id="m"><STILL><circle cx="4" cy="4" r="4" fill="#fff" filter="url(#blur)"/></STILL></mask>
             <rect width="9" height="9" fill="#00f" mask="url(#m)"/></g>)svg",
        R"svg(<g filter="url(#blur)" transform="rotate(5)"><STILL><rect x="2" width="5" height="5" fill="#f00"/></STILL></g>)svg",
    };
    for (const std::string art : cases) {
        std::string svg = R"svg(<style>.paint { fill: #f80 }</style>
            <filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation=".8"/></filter>)svg";
        for (const char* form : {"still", "g"}) {
            std::string drawn = art;
            // Opening and closing tags are both replaced. Searching from the start again ends
            // because neither replacement contains STILL in capitals.
            for (size_t at = drawn.find("STILL"); at != drawn.npos; at = drawn.find("STILL"))
                drawn.replace(at, 5, form);
            svg += fmt::format(R"(<picture name="{}.png" size="12 10" scale="3" view="-1 -1 12 10">
                                    <rect x="-1" y="4" width="12" height="3" fill="#36c" opacity=".6"/>{}</picture>)",
                               form, drawn);
        }
        draw("graphics/twins.svg", svg);
        bakeCleanly();

        const std::vector<uint32_t> still = pixelsOf("graphics/still.png");
        const std::vector<uint32_t> plain = pixelsOf("graphics/g.png");
        ASSERT_EQ(still.size(), plain.size());
        // Compared as a whole, so a failure prints the art and not 36 by 30 pixels. Two equal
        // pictures would prove little if the art were absent from both, which the count below
        // rules out.
        EXPECT_TRUE(still == plain) << art;
        // More opaque than the background alone, which is .6.
        EXPECT_GT(std::ranges::count_if(still, [](uint32_t pixel) { return pixel >> 24 > 170; }), 20) << art;
    }
}

TEST_F(DrawingTest, StripsShowEachFrameThroughTheGamesPlayer)
{
    writeBlocks();
    bakeCleanly();
    // The strip is made from baked assets, so it has to follow the bake. It is saved among them
    // because pixelsOf() looks there.
    Strip{.assets = assets(), .character = "blocks"}.save(assets() / "strip.png");

    const std::vector<uint32_t> pixels = pixelsOf("strip.png");
    // The square of 10 by 10 shows in both frames of the clip. The exact count also means that it
    // is neither scaled nor blended at its edges.
    EXPECT_EQ(std::ranges::count(pixels, kBlue), 2 * 100);
}

TEST_F(DrawingTest, MistakesNameTheirLine)
{
    // The figure and sprite cases need a character that bakes, or their mistakes would be about
    // the missing sheet or pose instead.
    writeBlocks();
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "malformed XML"},
        {"<g/>", "\"a.png\" renders empty"},
        {R"(<place template="dot" szie="2"/>)", "unknown parameter \"szie\""},
        {R"(<place template="dog"/>)", "unknown template \"dog\"; did you mean \"dot\"?"},
        {R"svg(<rect width="9" height="9" fill="url(#fur)"/>)svg", "unknown id \"fur\""},
        {R"(<repeat var="k" count="2"><rect id="r" width="{k}"/><use href="#r"/></repeat>)", "the id \"r\" already"},
        {R"(<figure character="blocks" pose="dance"/>)", "unknown pose \"dance\""},
        {R"(<figure character="blocks" clip="idle" frame="3"/>)", "there is no frame 3"},
        {R"(<sprite sheet="block_main" frame="0"/>)", "unknown sheet \"block_main\""},
        {R"(<clipPath id="c"><still/></clipPath>)", "a still can stand only in groups and masks"},
        {R"(<g id="g"><still><rect width="9" height="9"/></still></g><use href="#g"/>)",
         "a still cannot stand in \"g\", which is used again"},
        {R"(<still at="1"/>)", "<still>: unknown attribute \"at\""},
    };
    for (const auto& [art, reason] : cases) {
        draw("graphics/a.svg", std::string(R"(<template id="dot" size="1"/>)"
                                           "\n"
                                           R"(<picture name="a.png" size="9 9">)") +
                                   art + "</picture>");
        expectMistake(std::string("graphics/a.svg:2: ") + reason);
    }
    // This replaces the sound character sheet. The last faulty picture is still in the folder,
    // which does no harm, as expectMistake() looks for one message among them all.
    draw("char/blocks.svg", R"(<sheet name="blocks_main"><frame id="red">
                                 <still><rect width="10" height="10"/></still></frame></sheet>)");
    expectMistake("char/blocks.svg:2: a still can stand only in a picture");
}

} // namespace
} // namespace vb::bake
