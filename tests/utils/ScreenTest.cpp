/*
 * Checks what screens are built from: translated texts and pictures, number formatting, scaling,
 * text boxes, layouts and the developers' bar. Tests that need language files write them before
 * they choose a language, and setLang returns the one it settled on. The layout positions expected
 * here are those of a screen of 1024 by 768.
 */
#include "utils/CenteredTextbox.h"
#include "utils/CoreTest.h"
#include "utils/SystemStats.h"
#include "utils/layouts/Layouts.h"

namespace vb {
namespace {

using Screens = test::CoreTest;
using testing::ElementsAre;

TEST_F(Screens, TextsAndPicturesFallBackToEnglish)
{
    writeFile("strings_en.i18n", R"({"hello": "Hello", "price": "{0} costs {1}, {0}!"})");
    writeFile("strings_fr.i18n", R"({"hello": "Salut"})");
    // A number where a text belongs spoils the whole file, so "es" ends up as "en" instead of
    // keeping its own "hello".
    writeFile("strings_es.i18n", R"({"hello": "Hola", "price": 200})");
    writeHalfPicture("logo_en.png", 6, 2);

    EXPECT_EQ(core.i18n.setLang("de"), "en");
    EXPECT_EQ(core.i18n.setLang("es"), "en");
    EXPECT_TRUE(backend.log().said("ERROR : strings_es.i18n: \"price\": a text was expected"));
    EXPECT_EQ(core.i18n.setLang("FR_ca"), "fr");
    EXPECT_EQ(core.i18n.getString("hello"), "Salut");
    EXPECT_EQ(core.i18n.getString("price", "Wool", 200.0), "Wool costs 200, Wool!");
    // An inserted text is not searched for placeholders again, and a placeholder without an
    // argument stays as written.
    EXPECT_EQ(core.i18n.getString("price", "{0}"), "{0} costs {1}, {0}!");
    EXPECT_EQ(core.i18n.getString("other"), "!!MISSING!!");
    EXPECT_EQ(core.newLImageRect(stage, "logo")->width(), 6);
}

TEST_F(Screens, TextsWriteNumbersInPlainDecimals)
{
    writeFile("strings_en.i18n", R"({"n": "={0}"})");
    core.i18n.setLang("en");
    // As a double, 0.1 + 0.2 is 0.30000000000000004, so the last digits have to be rounded away.
    // Very large and very small values get no exponent, and negative zero loses its sign.
    const std::pair<std::string, std::string> cases[] = {
        {core.i18n.getString("n", 0.1 + 0.2), "=0.3"},
        {core.i18n.getString("n", 2.5), "=2.5"},
        {core.i18n.getString("n", 200.0), "=200"},
        {core.i18n.getString("n", 0.1F), "=0.1"},
        {core.i18n.getString("n", 1e20), "=100000000000000000000"},
        {core.i18n.getString("n", 1e-7), "=0.0000001"},
        {core.i18n.getString("n", -0.0), "=0"},
        {core.i18n.getString("n", -1.25), "=-1.25"},
        {core.i18n.getString("n", 1500), "=1500"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(ScalingInfo, ReportsLeftoverRoomUnlessTheScaleIsWhole)
{
    // The smaller ratio sets the scale: 2048 / 1024 = 2 against 1536 / 670 = 2.29. Being whole, 2
    // reports no gap although height is left over.
    EXPECT_EQ(set_resize_info({2048, 1536}, {1024, 670}).gap(), Vector2D{});
    // Here 800 / 570 = 1.404 is the smaller ratio, so the width holds 1280 / 1.404 = 912 units, 58
    // more than the 854 asked for.
    const ScalingInfo wide = set_resize_info({1280, 800}, {854, 570});
    EXPECT_NEAR(wide.gapX, 58, 1e-3);
    EXPECT_NEAR(wide.gapY, 0, 1e-3);
    EXPECT_NEAR(wide.scaledWidth, 912, 1e-3);
}

TEST_F(Screens, ATextboxCentresItsLines)
{
    auto& box = stage.add<CenteredTextbox>("a<br>bb<br>ccc", Vector2D{100, 200}, 300, TextboxOptions{.centerY = true});
    EXPECT_EQ(box.position(), (Vector2D{250, 170}));
    EXPECT_EQ(box.children()[2]->contentBounds().centre(), (Vector2D{250, 210}));
    EXPECT_THROW(stage.add<CenteredTextbox>("WW", Vector2D{}, 2, TextboxOptions{}), std::invalid_argument);
}

TEST_F(Screens, ATextboxWrapsAtSpacesButNeverForItsLastCharacter)
{
    // Just room for "ab c". "ab cd" overflows by its last character alone and stays whole, while
    // "ab cde" breaks after the space, which the first line keeps.
    const float width = platform.display.fonts.measure(kSystemFont, 20, "ab c") + 1;
    const auto lines = [&](const std::string& text) {
        std::vector<std::string> shown;
        for (const auto& line : stage.add<CenteredTextbox>(text, Vector2D{}, width, TextboxOptions{}).children())
            shown.push_back(dynamic_cast<const Text&>(*line).text());
        return shown;
    };
    EXPECT_THAT(lines("ab cd"), ElementsAre("ab cd"));
    EXPECT_THAT(lines("ab cde"), ElementsAre("ab ", "cde"));
    EXPECT_THAT(lines("ab<br>W"), ElementsAre("ab", "W"));
    // The accented letter takes two bytes in UTF-8 but has to count as one last character.
    EXPECT_THAT(lines("ab c\u00e9"), ElementsAre("ab c\u00e9"));
    EXPECT_THAT(lines("ab<br>"), ElementsAre("ab"));
}

TEST_F(Screens, LayoutsSizeAndPlaceByTheScreen)
{
    Rectangle& box = stage.addRectangle(Bounds::centred({100, 50}), kWhite);
    stage.add<FitLayout>(platform.log).addElement(box, Percent{50}, ScreenCentre{});
    EXPECT_EQ(box.position(), (Vector2D{512, 384}));
    EXPECT_FLOAT_EQ(box.xScale, 1024.0F / 853);

    stage.add<HugeLayout>().addElement(box, 10.0F, Percent{25});
    // Both offsets count from the centre: 512 + 10, and 384 + 25% of 768.
    EXPECT_EQ(box.position(), (Vector2D{522, 576}));
    // The new scale replaces the one that the first layout left on the box; the two are not
    // multiplied.
    EXPECT_FLOAT_EQ(box.xScale, 768.0F / 50);

    stage.add<SmallLayout>(platform.log).addElement(box, 110, 20, 5.0F, 5.0F);
    // The width becomes 110 and the box keeps its shape of 100 by 50, hence 110 * 50 / 100.
    EXPECT_FLOAT_EQ(box.height(), 55);
}

TEST_F(Screens, TheDevelopersBarCountsFramesAndTicks)
{
    const auto& bar = stage.add<SystemStats>(core);
    frames(2 * 60);
    EXPECT_EQ(dynamic_cast<Text&>(*bar.children()[1]).text(), "FPS: 30 / 30 st: 0 / 0");
}

} // namespace
} // namespace vb
