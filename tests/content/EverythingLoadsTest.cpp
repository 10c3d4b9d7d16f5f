/*
 * Walks over the baked assets themselves rather than over tables, so new pictures, clips, levels
 * and texts are covered without an edit here. The fixture lists files below the resources. The
 * first two tests fill the stage and take one screenshot, the next two read the levels of every
 * chapter, and the last compares the text tables with the English one.
 */
#include "bake/Strings.h"
#include "level/LevelDescription.h"
#include "platform/data/Json.h"
#include "platform/data/Xml.h"
#include "support/GameTest.h"

namespace vb {
namespace {

struct BakedContent : test::GameTest {
    /// Paths below the assets.
    std::vector<std::filesystem::path> filesIn(const std::string& folder) const
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(platform.directories.resources / folder))
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(platform.directories.resources));
        // Without this a loop over an empty folder would pass having checked nothing. It is EXPECT
        // because ASSERT returns without a value, which a function with a result cannot do.
        EXPECT_FALSE(files.empty()) << folder;
        return files;
    }
};

TEST_F(BakedContent, EveryPictureDecodes)
{
    for (const auto& file : filesIn("graphics"))
        platform.display.stage.addImage(file, {8, 8});
    EXPECT_NO_THROW(screenshot());
}

TEST_F(BakedContent, EveryClipPlaysFromItsSheet)
{
    SpriteManager& sprites = game.core.spriteManager;
    // The file name without folder and extension serves as the character's name, so every file
    // below char is taken for a clip table. Each sprite is given the clip's length as its frame:
    // 24 for a clip of 24.
    for (const auto& file : filesIn("char"))
        for (const auto& [clip, record] : sprites.clipTable(file.stem()))
            platform.display.stage.add<Sprite>(sprites, file.stem(), clip, PlayOptions{.frame = record.frameCount()});
    EXPECT_NO_THROW(screenshot());
}

TEST_F(BakedContent, EveryLevelReadsAsItsMode)
{
    for (int chapter = 1; chapter <= GameMap::kChapterCount; ++chapter) {
        for (const MapNode& node : game.data.gameMap.chapter(chapter)) {
            const XmlNode mode = LevelDescription::load(game.kit, node.id);
            // Any type other than Fight and Survival is read as a pursuit, so a new level type
            // needs a branch of its own here.
            if (node.type == LevelType::Fight)
                EXPECT_NO_THROW(BattleDescription::read(mode, game.kit));
            else if (node.type == LevelType::Survival)
                EXPECT_NO_THROW(SurvivalDescription::read(mode, game.kit));
            else
                EXPECT_NO_THROW(PursuitDescription::read(mode, game.kit));
        }
    }
}

// Robots that come through one gate together walk in as one figure and stay piled up.
TEST_F(BakedContent, NoTwoRobotsOfAWaveComeThroughOneGateTogether)
{
    // In seconds, and the limit itself is allowed: at one gate, delays of 1.0 and 1.4 fail, 1.0
    // and 1.5 pass.
    constexpr double kApart = 0.5;
    const auto check = [](const Part& part) {
        for (const Wave& wave : part.waves)
            for (auto one = wave.enemies.begin(); one != wave.enemies.end(); ++one)
                for (auto other = std::next(one); other != wave.enemies.end(); ++other)
                    EXPECT_FALSE(one->position == other->position &&
                                 std::abs(one->spawn_delay - other->spawn_delay) < kApart)
                        << "gate " << one->position << " at " << one->spawn_delay << " s";
    };
    for (int chapter = 1; chapter <= GameMap::kChapterCount; ++chapter) {
        for (const MapNode& node : game.data.gameMap.chapter(chapter)) {
            // The check reports just gate and time; this adds the level to its failures.
            SCOPED_TRACE(node.id.dashed());
            const XmlNode mode = LevelDescription::load(game.kit, node.id);
            if (node.type == LevelType::Fight)
                std::ranges::for_each(BattleDescription::read(mode, game.kit).parts, check);
            else if (node.type == LevelType::Survival)
                check(SurvivalDescription::read(mode, game.kit).part);
        }
    }
}

TEST_F(BakedContent, EveryTextIsInEveryLanguageWithTheSamePlaceholders)
{
    const Json english = Json::load(platform.directories.resources / "strings_en.i18n");
    for (const std::string language : {"en", "fr", "es"}) {
        const Json table = Json::load(platform.directories.resources / ("strings_" + language + ".i18n"));
        // Stops the test if the language was not taken, since the lookups below would then be
        // compared with the wrong table.
        ASSERT_EQ(game.core.i18n.setLang(language), language);
        for (const auto& [id, text] : english.object()) {
            const std::string translated = game.core.i18n.getString(id);
            EXPECT_EQ(translated, table[id].text());
            EXPECT_EQ(bake::placeholdersIn(translated), bake::placeholdersIn(text.text())) << language << ' ' << id;
        }
    }
}

} // namespace
} // namespace vb
