/*
 * Bakes a small set of sources in a scratch place, changes some of them, bakes again and checks
 * which sources were redone and which outputs exist. The fixture's constructor writes a chain, in
 * which a sheet feeds the clips of a character and a picture shows that character, and bakes it
 * once, so a test begins with outputs that are up to date. Each later bake is compared with the
 * state the one before it left, so the order of the steps within a test matters.
 */
#include "Bakery.h"

#include <fmt/core.h>

namespace vb::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The default art is a visible circle, as a picture without any art is refused with "renders
// empty".
std::string picture(const std::string& name, const std::string& art = R"(<circle r="3"/>)")
{
    return fmt::format(R"(<picture name="{}" size="8 8">{}</picture>)", name, art);
}

std::string sheet(const std::string& name, int radius)
{
    // Doubled braces come out as single ones, so a radius of 2 gives r="{2 + i}", an expression
    // left for the baker to work out for each of the nine frames.
    return fmt::format(R"(<sheet name="{}"><frame id="dot" count="9"><circle r="{{{} + i}}"/></frame></sheet>)", name,
                       radius);
}

class OvenTest : public Bakery {
protected:
    OvenTest()
    {
        draw("char/ball.svg", sheet("ball_main", 2));
        draw("char/other.svg", sheet("other_main", 2));
        // The rig and the clip name "dot", the frame id that sheet() writes; renaming it there
        // breaks these clips.
        write("char/ball.clips", "character ball\nrig\n dot\nclip idle 1\n layers dot");
        draw("graphics/plain.svg", picture("plain.jpg"));
        draw("graphics/scene.svg", picture("scene.png", R"(<figure character="ball"/>)"));
        bakeCleanly();
    }

    // Maps each path to its bytes, so that two bakes can be compared whole. Tests compare the maps
    // with == inside EXPECT_TRUE, which keeps a failure from printing the contents of every file.
    std::map<std::string, std::string> allAssets() const
    {
        std::map<std::string, std::string> files;
        for (const std::string& path : filesBelow(assets()))
            files[path] = *readFile(assets() / path, bake::kLargestBakeFile);
        return files;
    }
};

TEST_F(OvenTest, RedoesOnlyWhatAChangeReaches)
{
    // Nothing has changed since the constructor's bake, so nothing may be redone.
    EXPECT_THAT(bakeCleanly(), IsEmpty());

    draw("char/other.svg", sheet("other_main", 3));
    EXPECT_THAT(bakeCleanly(), ElementsAre("char/other.svg"));

    draw("char/ball.svg", sheet("ball_main", 3));
    // The change travels along the chain: the sheet, the clips made from it, then the scene that
    // shows the character. The plain picture and the other sheet stay out.
    EXPECT_THAT(bakeCleanly(), UnorderedElementsAre("char/ball.svg", "char/ball.clips", "graphics/scene.svg"));

    // A missing output counts as a change too, though its source is the same as before.
    fs::remove(assets() / "graphics/plain.jpg");
    EXPECT_THAT(bakeCleanly(), ElementsAre("graphics/plain.svg"));
}

TEST_F(OvenTest, KeepsThePicturesThatAChangedCharacterDoesNotReach)
{
    // A marker in place of the real picture: if the bake writes scene.png again, the marker is
    // lost.
    writeFile(assets() / "graphics/scene.png", "kept");
    // Replacing zero characters at "</sheet>" inserts a second frame there. The scene is looked at
    // again, but nothing it shows has changed, so its picture must stay.
    draw("char/ball.svg",
         sheet("ball_main", 2)
             .replace(sheet("ball_main", 2).find("</sheet>"), 0, R"(<frame id="spare"><circle r="5"/></frame>)"));
    EXPECT_THAT(bakeCleanly(), UnorderedElementsAre("char/ball.svg", "char/ball.clips", "graphics/scene.svg"));
    EXPECT_EQ(readFile(assets() / "graphics/scene.png", bake::kLargestBakeFile), "kept");

    // The marker has to go before the comparison, so that the bake puts a real picture back. Then
    // a bake from nothing must give the same bytes as the series of partial ones.
    fs::remove(assets() / "graphics/scene.png");
    bakeCleanly();
    const auto afterChanges = allAssets();
    fs::remove_all(assets());
    bakeCleanly();
    EXPECT_TRUE(allAssets() == afterChanges);
}

TEST_F(OvenTest, GivesTheSameBytesOnAnyNumberOfThreadsAndInAnyProcess)
{
    const auto before = allAssets();
    // Without this, the second run could pass by leaving the old files where they are.
    fs::remove_all(assets());
    run({}, 1);
    EXPECT_TRUE(allAssets() == before);
}

TEST_F(OvenTest, RemovesWhatNoSourceMakesAnyMore)
{
    fs::remove(content() / "graphics/scene.svg");
    draw("graphics/plain.svg", picture("renamed.png"));
    // plain.jpg changes hands: plain.svg stops making it and moved.svg starts. It must survive,
    // while scene.png, which has lost its only source, must go.
    draw("graphics/moved.svg", picture("plain.jpg"));
    bakeCleanly();
    EXPECT_THAT(filesBelow(assets() / "graphics"), ElementsAre("plain.jpg", "renamed.png"));
}

TEST_F(OvenTest, AMistakeKeepsTheOldOutputsAndIsReportedUntilMended)
{
    const auto before = allAssets();
    // The first picture is good and the second is empty. Neither may be written, so new.png must
    // not appear either.
    draw("graphics/plain.svg", picture("new.png") + picture("plain.jpg", ""));
    expectMistake("renders empty");
    // The second call changes nothing in between: a source that failed must not be taken as done.
    expectMistake("renders empty");
    EXPECT_TRUE(allAssets() == before);

    draw("graphics/plain.svg", picture("scene.png"));
    expectMistake("graphics/plain.svg: makes graphics/scene.png, and so does graphics/scene.svg");
}

TEST_F(OvenTest, APartialBakeIgnoresOtherSourcesEvenBrokenOnes)
{
    write("char/other.svg", "<svg>");
    draw("char/ball.svg", sheet("ball_main", 3));
    // scene.svg shows the ball but was not asked for, so it is left out of date, and the next full
    // run has to pick it up.
    const Report report = run({"ball"});
    EXPECT_THAT(report.mistakes, IsEmpty());
    EXPECT_THAT(report.baked, UnorderedElementsAre("char/ball.svg", "char/ball.clips"));
    // Uses run() and not bakeCleanly(), since char/other.svg is still broken here.
    EXPECT_THAT(run().baked, ElementsAre("graphics/scene.svg"));
}

TEST_F(OvenTest, DrawsAStillOnceAndKeepsItWhileItIsShown)
{
    // directory_iterator throws if the folder is missing, so .stills must exist even when it is
    // expected to be empty. Its order is unspecified, which is why front() is used only after the
    // size is known to be 1.
    const auto stills = [&] { return std::vector<fs::path>(fs::directory_iterator(assets() / ".stills"), {}); };
    const auto paper = [&](const std::string& tint) {
        draw("art/paper.svg", fmt::format(R"(<template id="paper"><still><rect width="8" height="8" fill="{}"/></still>
                                                <slot/></template>)",
                                          tint));
    };
    const auto note = [&](const std::string& name, const std::string& ink) {
        draw("graphics/" + name + ".svg",
             R"(<include href="art/paper.svg"/>)" +
                 picture(name + ".png",
                         fmt::format(R"(<place template="paper"><circle r="2" fill="{}"/></place>)", ink)));
    };
    paper("#fed");
    note("one", "#00f");
    note("two", "#0f0");
    bakeCleanly();
    ASSERT_EQ(stills().size(), 1) << "both notes show the same still";
    const fs::path drawn = stills().front();
    const auto drawnAt = fs::last_write_time(drawn);

    // Only the ink in front of the still changes, so the file behind it must keep its write time.
    note("one", "#f00");
    EXPECT_THAT(bakeCleanly(), ElementsAre("graphics/one.svg"));
    EXPECT_EQ(fs::last_write_time(drawn), drawnAt) << "the still was drawn again";
    EXPECT_THAT(filesBelow(assets()), testing::Not(testing::Contains(testing::HasSubstr("still"))));

    paper("#def");
    bakeCleanly();
    ASSERT_EQ(stills().size(), 1);
    // A new tint gives a still with another name, and the size of 1 shows that the old one was
    // removed.
    EXPECT_NE(stills().front(), drawn);
    const auto withStills = allAssets();
    fs::remove_all(assets() / ".stills");
    // With its picture gone as well, one.svg must be baked again and needs the still that was just
    // deleted.
    fs::remove(assets() / "graphics/one.png");
    bakeCleanly();
    EXPECT_TRUE(allAssets() == withStills) << "a still drawn anew shows the same";

    fs::remove(content() / "graphics/one.svg");
    fs::remove(content() / "graphics/two.svg");
    bakeCleanly();
    EXPECT_THAT(stills(), IsEmpty());
}

TEST_F(OvenTest, KeepsTheSceneryBehindACharacterWhenOnlyTheCharacterChanges)
{
    const auto stills = [&] { return std::vector<fs::path>(fs::directory_iterator(assets() / ".stills"), {}); };
    // The second raw string needs the svg delimiter because its text holds )" after url(#sky,
    // which would end a plain one. In the first picture the rectangle behind the figure can be
    // kept as a still; in the second the gradient behind is used in front.
    draw("graphics/scene.svg",
         picture("scene.png", R"(<rect width="8" height="8" fill="#abc"/><figure character="ball"/>)") +
             picture("shared.png", R"svg(<linearGradient id="sky"><stop stop-color="#00f"/></linearGradient>
                                     <figure character="ball"/><rect width="2" height="2" fill="url(#sky)"/>)svg"));
    bakeCleanly();
    ASSERT_EQ(stills().size(), 1) << "the second picture's scenery shares an id with its front, and is drawn with it";
    const fs::path scenery = stills().front();
    const auto drawnAt = fs::last_write_time(scenery);

    draw("char/ball.svg", sheet("ball_main", 3));
    EXPECT_THAT(bakeCleanly(), UnorderedElementsAre("char/ball.svg", "char/ball.clips", "graphics/scene.svg"));
    ASSERT_EQ(stills(), std::vector{scenery});
    EXPECT_EQ(fs::last_write_time(scenery), drawnAt);
}

TEST_F(OvenTest, MergesTextsAndChecksData)
{
    const std::string yes = R"("yes": {"en": "Yes", "fr": "Oui", "es": "Sí"})";
    write("strings/a.json", '{' + yes + '}');
    bakeCleanly();
    write("strings/b.json", R"({"no": {"en": "No", "fr": "Non", "es": "No"}})");
    bakeCleanly();
    EXPECT_EQ(readFile(assets() / "strings_fr.i18n", bake::kLargestBakeFile),
              "{\n\"no\": \"Non\",\n\"yes\": \"Oui\"\n}\n");

    write("strings/b.json", "{\n" + yes + '}');
    expectMistake("strings/b.json:2: \"yes\" is already in strings/a.json:1");
    write("strings/b.json", R"({"no": {"en": "No", "fr": "Non"}})");
    expectMistake("\"no\" has no text for \"es\"");
    // Placeholders are compared as sets: the second {0} in English does not count, so the French
    // text passes and only the Spanish one is named.
    write("strings/b.json", R"({"left": {"en": "{0} of {1}, {0}", "fr": "{0} sur {1}", "es": "{0} de {2}"}})");
    expectMistake("strings/b.json:1: \"left\" has the placeholders {0} {2} in \"es\" but {0} {1} in \"en\"");
    write("strings/b.json", R"({"left": {"en": "{0} left", "fr": "restants", "es": "{0}"}})");
    expectMistake("\"left\" has the placeholders none in \"fr\" but {0} in \"en\"");
    write("xml/items.xml", "<items>\n<item>\n</items>");
    expectMistake("xml/items.xml:3: malformed XML");
}

} // namespace
} // namespace vb::bake
