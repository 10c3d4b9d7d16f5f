/*
 * Runs the controller on a small catalogue of three creatures, generated as XML with round figures
 * so that expected values can be worked out by hand. Experience, mastery and equipping go through
 * the controller, which writes to the save and refreshes the live data that crunch refers to.
 * Other tests put nonsense into the tables with sql() and reload, or lose level rows between two
 * launches and check what survives.
 */
#include "platform/data/Xml.h"
#include "support/SaveTest.h"

#include <fmt/core.h>

namespace vb {
namespace {

using enum CreatureId;

constexpr auto kWool = AbilityId::attack(Crunch, 1);
constexpr auto kYarn = AbilityId::attack(Crunch, 2);
// Must agree with the unlock node "1_3" given to Barka in the fixture's XML.
constexpr LevelId kBarkasNode{1, 3};

/// Mastery m needs 10 (m - 1) points and has a rate of m.
std::string abilityXml(AbilityId id)
{
    std::string masteries;
    // The format uses m for both id and rate, so mastery 3 needs 20 points and its rate of 3 shows
    // which mastery is in force.
    for (int m = 1; m <= kMasteredLevel; ++m)
        masteries +=
            fmt::format(R"(<m id="{0}" mastery_req_value="{1}" rate="{0}" cooldown_duration="9"/>)", m, 10 * (m - 1));
    return fmt::format(R"(<ability id="{}" unlock_cost="5" type="attack" target_type="2" effect_type="void"
                                   zone_attack_size="100">{}</ability>)",
                       id.key(), masteries);
}

/// Levels need 0, 100, 250, 450... experience; level n has 10 n hit points.
std::string bimbleXml(CreatureId creature, std::string_view node, int speed, int strength)
{
    std::string levels, abilities;
    // The formula gives 25 * 1 * 4 = 100 for level 2 and 25 * 2 * 5 = 250 for level 3, so each
    // step is 50 longer than the last.
    for (int n = 1; n <= Bimbles::kFewestLevels; ++n)
        levels += fmt::format(R"(<level id="{}" xp_req_value="{}" hp_value="{}" spd_value="{}" str_value="{}"/>)", n,
                              25 * (n - 1) * (n + 2), 10 * n, speed, strength);
    for (const AbilityId& id : abilitiesOf(creature))
        abilities += abilityXml(id);
    return fmt::format(R"(<bimble id="{}" unlock_node="{}"><levels>{}</levels><abilities>{}</abilities></bimble>)",
                       keysOf(creature).id, node, levels, abilities);
}

// The order of the members matters: the controller is built from xml and save, and crunch refers
// into the controller.
class VbDataControllerTest : public test::SaveTest {
protected:
    // Speed and strength differ so that no creature leads in both: Barka is fastest with 120 and
    // Crunch strongest with 10.
    const std::string xml = "<bimbles>" + bimbleXml(Crunch, "-1", 95, 10) + bimbleXml(Barka, "1_3", 120, 9) +
                            bimbleXml(Ooble, "2_1", 80, 2) + "</bimbles>";
    DataAccessor save{{test::contentDirectory(), documents()}, kNow, log, analytics};
    VbDataController creatures{Bimbles(XmlNode::parse(xml, "fixture")), save, log};
    const VbData& crunch = creatures.VB_DATA(Crunch);
};

TEST_F(VbDataControllerTest, ANewGameHasTheStarterAndTheFirstLevel)
{
    EXPECT_EQ(creatures.getVBLevel(Crunch), 1);
    EXPECT_EQ(crunch.atk.id, "vb_1_atk_1");
    EXPECT_EQ(crunch.def.id, "vb_1_def_1");
    EXPECT_EQ(crunch.def.cooldown_duration, 9);
    EXPECT_TRUE(save.getLevel(kFirstLevel).value().unlocked);

    // For a creature not yet owned, level, gain and mastery all read as 0 rather than as an error.
    EXPECT_EQ(creatures.getVBLevel(Barka), 0);
    EXPECT_EQ(creatures.updateVbXp(Barka, 500), 0);
    EXPECT_EQ(creatures.findLevelAbility(kYarn), 0);
    EXPECT_FALSE(creatures.isOwned(Barka));
}

TEST_F(VbDataControllerTest, ExperienceMovesTheBarAndRaisesTheStatistics)
{
    // The movement is the levels gained plus the filled part of the new bar. From 50 points, 60
    // more make 110: one level gained and 10 of the 150 points towards level 3. Level 10 is the
    // last and has no bar, so 9000 points move it by 10 - 4 = 6 and a further point by 0.
    const struct {
        int gain;
        double movement;
        int level;
    } steps[] = {{50, 0.5, 1}, {0, 0.5, 1}, {60, 1 + 10.0 / 150, 2}, {340, 2, 4}, {9000, 6, 10}, {1, 0, 10}};
    for (const auto& [gain, movement, level] : steps) {
        EXPECT_DOUBLE_EQ(creatures.updateVbXp(Crunch, gain).value(), movement);
        EXPECT_EQ(crunch.lvl, level);
        EXPECT_EQ(crunch.hp_value, 10 * level);
    }
}

TEST_F(VbDataControllerTest, EachAttackKeepsItsOwnMastery)
{
    // 25 points pass the marks at 10 and 20 and go halfway to 30: two masteries gained and a half.
    EXPECT_DOUBLE_EQ(creatures.updateAbilityXp(kWool, 25).value(), 2.5);
    EXPECT_EQ(crunch.atk.rate, 3);

    // An attack has to be unlocked before it can be equipped.
    EXPECT_FALSE(creatures.equip(kYarn));
    save.unlockAbility(kYarn);
    EXPECT_TRUE(creatures.equip(kYarn));
    EXPECT_EQ(crunch.atk.id, "vb_1_atk_2");
    EXPECT_EQ(crunch.atk.lvl, 1);
    // 99 points reach the top mastery, four above the first, and what is left over moves nothing.
    EXPECT_EQ(creatures.updateAbilityXp(kYarn, 99), 4);
    EXPECT_EQ(creatures.updateAbilityXp(kYarn, 5), 0);

    // Unlocking an attack that already has points must not reset its mastery.
    save.unlockAbility(kWool);
    EXPECT_EQ(creatures.findLevelAbility(kWool), 3);
}

TEST_F(VbDataControllerTest, ACreatureJoinsOnceAndComesAfterTheEarlierOnes)
{
    EXPECT_FALSE(creatures.getNewUnlockedVB({1, 2}));
    // Ooble joins before Barka, so the last record below shows that creatures are kept in order of
    // joining and not in that of the catalogue.
    EXPECT_EQ(creatures.getNewUnlockedVB({2, 1}), Ooble);
    EXPECT_EQ(creatures.getNewUnlockedVB(kBarkasNode), Barka);
    EXPECT_FALSE(creatures.getNewUnlockedVB(kBarkasNode));

    const VaskBimbleRecord last = save.getAllVaskBimbles().back();
    EXPECT_EQ(last.id, Barka);
    EXPECT_EQ(last.currentDef, AbilityId::defence(Barka, 1));
    EXPECT_EQ(creatures.findLevelAbility(AbilityId::attack(Barka, 1)), 1);
}

TEST_F(VbDataControllerTest, TheBestOfEachStatisticMayBelongToADifferentCreature)
{
    // All have 100 hit points at level 10; the speed is Barka's and the strength Crunch's.
    const Statistics best = creatures.bimbles().bestAtLevel(10);
    EXPECT_EQ(std::tuple(best.hp_value, best.spd_value, best.str_value), std::tuple(100, 120, 10));
}

TEST_F(VbDataControllerTest, NonsenseInTheSaveStillGivesAPlayableCreature)
{
    // Neither key names a known creature, so the count below stays at Crunch and Ooble. Likewise
    // 'bonus' is no level, and a best of 77 reads as 3.
    sql("INSERT INTO VaskBimbles VALUES ('vb_9', 5, 'x', 'y'), ('barka', 0, NULL, NULL)");
    sql("INSERT INTO Levels VALUES ('bonus', 1, 3), ('1_2', 1, 77)");
    creatures.getNewUnlockedVB({2, 1});
    // In turn: no id at all, an attack that does not exist, one not owned, a defence, and another
    // creature's attack. Each must fall back to the first attack.
    for (const char* attack : {"none", "vb_1_atk_9", "vb_1_atk_2", "vb_1_def_1", "vb_3_atk_1"}) {
        sql(fmt::format("UPDATE VaskBimbles SET xp = -4, currentAtk = '{}' WHERE vb_id = 'vb_1'", attack));
        // Reloads from the tables; until then crunch would still show the values from before the
        // UPDATE. Experience of -4 counts as level 1, with 10 hit points.
        creatures.populateVbData();
        EXPECT_EQ(crunch.currentAtk, kWool) << attack;
        EXPECT_EQ(crunch.hp_value, 10);
    }
    EXPECT_EQ(save.getAllVaskBimbles().size(), 2);
    EXPECT_EQ(save.getLastLevelId(), (LevelId{1, 2}));
    EXPECT_EQ(save.getLevel({1, 2}).value().best, 3);
}

/// What another program may have done to the levels of a save that has been played a while.
struct LostLevels {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    std::string statement;
    int firstBest = 0;           ///< What the first level's best result reads as.
    bool keepsTheOthers = false; ///< Whether the other levels' rows are still there.
};

class LostLevelsTest : public test::SaveTest, public testing::WithParamInterface<LostLevels> {};

TEST_P(LostLevelsTest, TheFirstLevelIsOpenAndNothingElseIsLost)
{
    constexpr LevelId kSecond{1, 2};
    DataAccessor& played = launch().dataAccessor;
    played.grantVaskBimble(Barka);
    played.addSynapses(40);
    played.completeLevel(kFirstLevel, 3);
    played.completeLevel(kSecond, 2);
    quit();
    sql(GetParam().statement);

    DataAccessor& save = launch().dataAccessor;
    // The first level must be open in all cases. Its best result survives only where its row did:
    // 3 for FirstLocked, 0 when the row had to be made anew.
    EXPECT_EQ(save.getLevel(kFirstLevel), (LevelRecord{kFirstLevel, true, GetParam().firstBest}));
    EXPECT_EQ(save.getLevel(kSecond).has_value(), GetParam().keepsTheOthers);
    EXPECT_EQ(save.getAllVaskBimbles().size(), 2U);
    EXPECT_EQ(save.getSynapses(), 40);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, LostLevelsTest,
    testing::Values(LostLevels{"Dropped", "DROP TABLE Levels"}, LostLevels{"Emptied", "DELETE FROM Levels"},
                    LostLevels{"Renamed", "ALTER TABLE Levels RENAME TO Niveaux"},
                    LostLevels{"WithoutTheFirst", "DELETE FROM Levels WHERE id = '1_1'", 0, true},
                    LostLevels{"FirstLocked", "UPDATE Levels SET unlocked = 0 WHERE id = '1_1'", 3, true}),
    [](const auto& lost) { return lost.param.name; });

} // namespace
} // namespace vb
