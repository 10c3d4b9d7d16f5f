/*
 * Checks how game descriptions are read from XML, with a robot parsed from memory and the content
 * folder loaded through launch() or PlayerData. One test walks the level map from the first level
 * and expects the creatures and gadgets to turn up on the way. Another spoils a fresh copy of the
 * content, one attribute at a time, and expects a SetupError that names the place.
 */
#include "platform/data/Xml.h"
#include "support/SaveTest.h"

#include <fmt/core.h>

#include <fstream>

namespace vb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using DescriptionsTest = test::SaveTest;

TEST(LevelIdTest, OnlyTheSavesSpellingIsRead)
{
    EXPECT_EQ(LevelId::parse("1_14").value().dashed(), "1-14");
    // Each text breaks a rule: a part is missing, the separator is a dash, a number is zero or has
    // a leading zero, something follows it, or it is too large for an int.
    for (const char* text : {"", "_", "1", "1-2", "-1", "1_", "0_1", "1_02", "1_2x", "1_2_3", "1_99999999999"})
        EXPECT_FALSE(LevelId::parse(text)) << text;
}

TEST(VtDataAccessorTest, ARobotIsBuiltFromItsLevelAndItsLastAttack)
{
    // The fixture trips a reader that goes by position: vt_1_atk_1 occurs twice, the first time
    // without levels, and the second lists level 2 before level 1. Level 2 must give a rate of
    // 1.5, not 2.
    const VtDataAccessor robots(XmlNode::parse(R"(
        <trackers><any id="vt_1" collectable_id="3" zone_safety_size="40">
          <levels>
            <l id="1" hp_value="20" spd_value="70" str_value="2" scrap_chance="30" scrap_value="3"/>
            <l id="2" hp_value="45" spd_value="75" str_value="4" scrap_chance="35" scrap_value="6" changeTargetAtk="3"/>
          </levels>
          <abilities>
            <a id="vt_1_atk_1" effect_type="void"/>
            <a id="vt_1_atk_1" type="offense" target_type="1" effect_type="drain" zone_attack_size="150">
              <l id="2" rate="1.5" effect_value="4" effect_duration="5" effect_rate="0.5" min_effect_trigger_value="40"/>
              <l id="1" rate="2" effect_value="1" effect_duration="1" effect_rate="1"/>
            </a>
            <a id="vt_1_death_1" type="attack" target_type="2" effect_type="void"><l id="1"/><l id="2"/></a>
          </abilities>
        </any></trackers>)",
                                               "fixture"));
    const VtData robot = robots.getVtData(7, "vt_1", 2);
    EXPECT_EQ(std::tuple(robot.id, robot.hp_value, robot.spd_value, robot.str_value), std::tuple(7, 45, 75, 4));
    // The fixture has no changeTargetTime, which then reads as 0.
    EXPECT_EQ(std::tuple(robot.scrap_chance, robot.scrap_value, robot.changeTargetAtk, robot.changeTargetTime),
              std::tuple(35, 6, 3, 0));
    const AbilityStats& atk = robot.atk;
    EXPECT_EQ(std::tuple(atk.type, atk.target_type, atk.effect_type),
              std::tuple(AbilityType::Attack, TargetType::Allies, EffectType::Drain));
    EXPECT_EQ(std::tuple(atk.rate, atk.effect_value, atk.effect_duration, atk.effect_rate), std::tuple(1.5, 4, 5, 0.5));
    EXPECT_EQ(std::tuple(atk.zone_attack_size, atk.min_effect_trigger_value), std::tuple(150, 40));
    EXPECT_FALSE(atk.cooldown_duration);
    EXPECT_EQ(robot.death.id, "vt_1_death_1");
    EXPECT_FALSE(robots.hasType("vt_2"));
}

TEST_F(DescriptionsTest, WinningLevelsOpensTheWholeMapAndBringsEveryCreatureAndGadget)
{
    PlayerData& data = launch();
    std::vector<LevelId> reached{kFirstLevel};
    // The list grows while it is walked, so the loop uses an index and copies the level, because
    // an append may move the storage. A level opened twice would be counted twice and break the
    // total of 66.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const LevelId level = reached[i];
        data.vbDataController.getNewUnlockedVB(level);
        data.dataAccessor.getNewUnlockedGadget(level);
        std::ranges::copy(data.gameMap.openedBy(level), std::back_inserter(reached));
        // An implication: a level that ends a chapter must be a Fight.
        EXPECT_TRUE(!GameMap::endsChapter(level) || data.gameMap.node(level).type == LevelType::Fight) << level.key();
    }
    EXPECT_EQ(reached.size(), 66);
    EXPECT_EQ(data.dataAccessor.getAllVaskBimbles().size(), kCreatures.size());
    for (const GadgetId gadget : kGadgets)
        EXPECT_TRUE(data.dataAccessor.hasGadget(gadget));
}

TEST_F(DescriptionsTest, AMistakeIsReportedWithItsFileLineAndAttribute)
{
    const struct {
        std::string file, attribute, value;
    } mistakes[] = {
        {"game_config.xml", "gravity", "heavy"},
        {"items.xml", "effect_type", "freeze"},
        {"items.xml", "activation_cost", "-5"},
        {"items.xml", "unlock_node", "2-4"},
        {"player_characters.xml", "xp_req_value", "10"},
        {"player_characters.xml", "hp_value", "0"},
        {"player_characters.xml", "effect_rate", "0"},
        {"enemies.xml", "target_type", "3"},
        {"game_map.xml", "type", "race"},
        {"game_map.xml", "link_node_id", "1_15"},
    };
    for (const auto& [file, attribute, value] : mistakes) {
        const TemporaryDirectory resources;
        std::filesystem::copy(test::contentDirectory() / "xml", resources.path() / "xml");
        std::string xml = readFile(resources.path() / "xml" / file, kLargestContentFile).value();
        // The leading space stops a match inside a longer attribute name. If the attribute is not
        // found, npos + 1 wraps to 0, which the assertion catches.
        const auto start = xml.find('"', xml.find(' ' + attribute + "=\"")) + 1;
        ASSERT_NE(start, 0) << attribute;
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // PlayerData reads it.
        std::ofstream(resources.path() / "xml" / file) << xml.replace(start, xml.find('"', start) - start, value);

        // The expected line is the one where the element opens, not the one where the attribute
        // stands.
        const auto line = 1 + std::ranges::count(xml.substr(0, xml.rfind('<', start)), '\n');
        EXPECT_THAT(
            [&] {
                PlayerData({resources.path(), documents()}, log, analytics);
            },
            ThrowsMessage<SetupError>(
                AllOf(HasSubstr(fmt::format("{}:{}:", file, line)), HasSubstr("attribute " + attribute))));
    }
}

} // namespace
} // namespace vb
