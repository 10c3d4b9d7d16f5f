/*
 * Runs the save's accessor against a real SQLite file and checks what is stored, what is refused
 * and what is left after a failure. Tests work on the accessor of a first launch; a further
 * launch() reads the same file as a later run of the game would. Rows are altered behind the
 * accessor's back with sql() or plant(), and a second connection plays the part of another program
 * that holds locks. The rule throughout is that a change is stored whole and reported, or leaves
 * the file as it was.
 */
#include "support/SaveRefusal.h"
#include "support/SaveTest.h"

#include <sqlite3.h>

namespace vb {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using testing::SizeIs;

constexpr auto kYarn = AbilityId::attack(CreatureId::Crunch, 2);

class DataAccessorTest : public test::SaveTest {
protected:
    /// With the settings of a program that trusts the file; the game's own would refuse some of these.
    void plant(const std::string& statements) const
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(saveFile().c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statements;
        sqlite3_close(other);
    }

    DataAccessor& save = launch().dataAccessor;
};

TEST_F(DataAccessorTest, TheIntroShowsOnceAndTheSoundSettingLasts)
{
    EXPECT_EQ(save.getFirstScreen(), FirstScreen::Intro);
    EXPECT_TRUE(save.getAudio());
    save.setAudio(false);

    DataAccessor& later = launch().dataAccessor;
    // No call here marks the intro as seen; the next launch gets the other answer by itself.
    EXPECT_EQ(later.getFirstScreen(), FirstScreen::IntroGame);
    EXPECT_FALSE(later.getAudio());
}

TEST_F(DataAccessorTest, TheBalanceMayReachZeroButNoLower)
{
    // Written straight into the file, so the 100 below shows that addSynapses builds on the stored
    // row.
    sql("UPDATE Joueur SET synapses = 30");
    EXPECT_TRUE(save.addSynapses(70));
    // One more than the balance is refused outright and not cut down to it. The exact balance is
    // accepted, and so is a change of 0.
    EXPECT_FALSE(save.addSynapses(-101));
    EXPECT_EQ(save.getSynapses(), 100);
    EXPECT_TRUE(save.addSynapses(-100));
    EXPECT_TRUE(save.addSynapses(0));
    EXPECT_EQ(save.getSynapses(), 0);
}

TEST_F(DataAccessorTest, ALevelOnlyEverMovesForward)
{
    const LevelId level{2, 1};
    EXPECT_FALSE(save.getLevel(level));
    save.createLevel(level);
    EXPECT_EQ(save.getLevel(level), (LevelRecord{level, false, 0}));
    save.completeLevel(level, 1);
    save.completeLevel(level, 3);
    // A worse result must not lower the best of 3, and creating a level that exists must not reset
    // its row.
    save.completeLevel(level, 2);
    save.unlockLevel(level);
    save.createLevel(level);
    EXPECT_EQ(save.getLevel(level), (LevelRecord{level, true, 3}));
}

TEST_F(DataAccessorTest, LevelsGroupByChapterAndTheLastIsInTextOrder)
{
    save.unlockLevel({1, 9});
    save.unlockLevel({1, 14});
    // Ids are compared as text, where "1_9" comes after "1_14" because 9 sorts above 1. Neither
    // the higher number nor the later unlocking counts.
    EXPECT_EQ(save.getLastLevelId(), (LevelId{1, 9}));
    save.createLevel({3, 1});
    EXPECT_THAT(save.getAllLevelsByChapter().value(),
                ElementsAre(Pair(1, SizeIs(3)), Pair(3, ElementsAre(Key(LevelId{3, 1})))));
}

TEST_F(DataAccessorTest, APurchaseIsPaidOnceAndOnlyWhenAffordable)
{
    save.addSynapses(100);
    EXPECT_FALSE(save.buyLevel({1, 2}, 101));
    EXPECT_FALSE(save.buyAbility(kYarn, 101));
    EXPECT_FALSE(save.getLevel({1, 2}));
    EXPECT_FALSE(save.getAbility(kYarn));

    EXPECT_TRUE(save.buyLevel({1, 2}, 30));
    EXPECT_TRUE(save.buyAbility(kYarn, 20));
    // What is already owned is refused even though the balance would cover it, so only 30 and 20
    // are paid and 50 remain.
    EXPECT_FALSE(save.buyLevel({1, 2}, 30));
    EXPECT_FALSE(save.buyAbility(kYarn, 20));
    EXPECT_EQ(save.getSynapses(), 50);
    EXPECT_TRUE(save.getLevel({1, 2}).value().unlocked);
    // The bought attack and two abilities that Crunch has from the start.
    EXPECT_THAT(save.getAbilitiesForVaskBimble(CreatureId::Crunch), SizeIs(3));
}

TEST_F(DataAccessorTest, AChangeThatFailsHalfWayIsReportedAndUndone)
{
    save.addSynapses(100);
    using test::SaveRefusal;
    // Each object refuses new rows in one table for as long as it lives, here to the end of the
    // test.
    const SaveRefusal refusals[] = {{SaveRefusal::Change::Insert, "Levels"},
                                    {SaveRefusal::Change::Insert, "Habiletes"},
                                    {SaveRefusal::Change::Insert, "Achievements"}};

    EXPECT_FALSE(save.buyLevel({1, 2}, 30));
    EXPECT_FALSE(save.buyAbility(kYarn, 30));
    // VaskBimbles itself is not among the refused tables, so the grant fails on the rows for the
    // abilities, and the creature's own row must not remain.
    EXPECT_FALSE(save.grantVaskBimble(CreatureId::Barka));
    EXPECT_EQ(save.unlockAchievement("mastery_3"), AchievementResult::NotStored);
    EXPECT_TRUE(log.said("SQLLite error\t23\tnot authorized"));
    EXPECT_EQ(save.getSynapses(), 100);
    EXPECT_FALSE(save.getVaskBimble(CreatureId::Barka));
}

TEST_F(DataAccessorTest, AChangeThatFindsNoRowIsRefusedAndSaidOnce)
{
    save.addSynapses(40);
    // This read matters: with the row deleted, the accessor falls back on the balance it read
    // last.
    EXPECT_EQ(save.getSynapses(), 40);
    sql("DELETE FROM Joueur");
    sql("DELETE FROM VaskBimbles");
    EXPECT_FALSE(save.setAudio(false));
    EXPECT_FALSE(save.addSynapses(10));
    EXPECT_FALSE(save.equipAbility(AbilityId::defence(CreatureId::Crunch, 1)));
    EXPECT_FALSE(save.addVaskBimbleXP(CreatureId::Crunch, 10));
    // Four changes fail but one line is logged. Further failures stay quiet until a change is
    // stored again.
    EXPECT_EQ(log.timesSaid("The save has no row for the change"), 1);
    EXPECT_EQ(save.getSynapses(), 40) << "as last read";
}

TEST_F(DataAccessorTest, ExperienceForACreatureOrAbilityWithoutARowIsRefusedAndSaid)
{
    sql("DELETE FROM VaskBimbles");
    sql("DELETE FROM Habiletes");
    EXPECT_FALSE(save.addVaskBimbleXP(CreatureId::Crunch, 10));
    EXPECT_EQ(log.timesSaid("The save has no row for the change \"UPDATE VaskBimbles"), 1);
    EXPECT_TRUE(save.addSynapses(1)); // A change stored, so that the next failure is told again.
    EXPECT_FALSE(save.addAbilityXP(AbilityId::attack(CreatureId::Crunch, 1), 10));
    EXPECT_EQ(log.timesSaid("The save has no row for the change \"UPDATE Habiletes"), 1);
}

TEST_F(DataAccessorTest, ACommitHeldUpByAReaderDoesNotSwallowLaterChanges)
{
    {
        SqlDatabase backup(saveFile());
        backup.execute("BEGIN");
        // BEGIN alone takes no lock in SQLite. This query takes a shared one and keeps it until
        // the transaction ends, which holds up the commit of a writer.
        backup.query("SELECT * FROM Joueur");
        EXPECT_FALSE(save.addSynapses(1));
    }
    // The reader is closed by now. The failed change must not leave a transaction open, or this
    // one would be caught in it; the result is 10 and not 11, read by a new launch.
    EXPECT_TRUE(save.addSynapses(10));
    EXPECT_EQ(launch().dataAccessor.getSynapses(), 10);
}

TEST_F(DataAccessorTest, AFileThatAnotherProgramLocksIsReadAsEmptyAndLeftAsItWas)
{
    save.addSynapses(50);
    save.unlockLevel({1, 2});
    // Read before the lock, so that there is a last balance to fall back on.
    EXPECT_EQ(save.getSynapses(), 50);
    {
        SqlDatabase other(saveFile());
        // An exclusive lock keeps readers out too, so lookups come back empty here, where the
        // shared lock above only stopped the commit.
        other.execute("BEGIN EXCLUSIVE");
        EXPECT_EQ(save.getSynapses(), 50) << "as last read";
        EXPECT_FALSE(save.getLevel({1, 2}));
        EXPECT_FALSE(save.getLastLevelId());
        EXPECT_FALSE(save.getAllLevelsByChapter());
        EXPECT_THAT(save.getAllVaskBimbles(), testing::IsEmpty());
        EXPECT_FALSE(save.getAbility(AbilityId::attack(CreatureId::Crunch, 1)));
        EXPECT_THAT(save.getAbilitiesForVaskBimble(CreatureId::Crunch), testing::IsEmpty());
        EXPECT_THAT(save.getAllAchievements(), testing::IsEmpty());
        EXPECT_FALSE(save.addSynapses(10));
        EXPECT_FALSE(save.buyLevel({1, 3}, 10));
        EXPECT_FALSE(save.grantVaskBimble(CreatureId::Barka));
        EXPECT_EQ(save.unlockAchievement("mastery_3"), AchievementResult::NotStored);
        // One line for the whole run of failed reads and changes.
        EXPECT_EQ(log.timesSaid("SQLLite error"), 1);
        other.execute("ROLLBACK");
    }
    // The same accessor works again once the lock is gone, with no new launch, and none of the
    // refused changes turns up later.
    EXPECT_EQ(save.getSynapses(), 50);
    EXPECT_TRUE(save.getLevel({1, 2}));
    EXPECT_FALSE(save.getLevel({1, 3}));
    EXPECT_FALSE(save.getVaskBimble(CreatureId::Barka));
}

TEST_F(DataAccessorTest, WhatASaveHidesInItsSchemaReachesNothingBeyondItsRows)
{
    plant("CREATE VIRTUAL TABLE notes USING fts5(line)");
    const std::string payloads[] = {
        "INSERT INTO notes VALUES ('planted')",        // a module, which may reach beyond the file
        "INSERT INTO notes_data VALUES (99, x'0102')", // the inner table that such a module keeps
    };
    for (const std::string& payload : payloads) {
        // Fires on the update that setAudio makes to Joueur, so the payload runs as part of an
        // ordinary change.
        plant("CREATE TRIGGER planted AFTER UPDATE ON Joueur BEGIN " + payload + "; END");
        // The setting has to be stored although the trigger's insert leaves no row behind.
        EXPECT_TRUE(save.setAudio(false)) << payload;
        // The next payload uses the same trigger name, and each has to be tried alone.
        plant("DROP TRIGGER planted");
    }
    EXPECT_THAT(sql("SELECT * FROM notes"), testing::IsEmpty());
    // Looks for the planted id, because fts5 keeps rows of its own in this table.
    EXPECT_THAT(sql("SELECT * FROM notes_data WHERE id = 99"), testing::IsEmpty());
    EXPECT_FALSE(save.getAudio());
}

TEST_F(DataAccessorTest, AViewPlantedWhileTheGameRunsIsNotRead)
{
    // The view offers a level 1_5 that the real table does not hold, so finding it would mean that
    // the view had been read.
    plant("ALTER TABLE Levels RENAME TO kept; CREATE VIEW Levels AS SELECT '1_5' AS id, 1 AS unlocked, 3 AS best");
    EXPECT_FALSE(save.getLevel({1, 5}));
    EXPECT_FALSE(save.getAllLevelsByChapter());
    EXPECT_TRUE(log.said("SQLLite error"));
}

TEST_F(DataAccessorTest, AGadgetIsGrantedOnceByItsOwnNode)
{
    // Taken from the item data, so the test holds if the gadget moves to another level.
    const LevelId node = save.getItems().gadget(GadgetId::Stunner).unlock_node.value();
    EXPECT_FALSE(save.getNewUnlockedGadget(kFirstLevel));
    // Asking also stores the grant: the same question gets no answer the second time, and
    // hasGadget then knows the gadget.
    EXPECT_EQ(save.getNewUnlockedGadget(node), GadgetId::Stunner);
    EXPECT_FALSE(save.getNewUnlockedGadget(node));
    EXPECT_TRUE(save.hasGadget(GadgetId::Slower));
    EXPECT_TRUE(save.hasGadget(GadgetId::Stunner));
    EXPECT_FALSE(save.hasGadget(GadgetId::Dismantler));
}

TEST_F(DataAccessorTest, AbilityEventsNameThePlayerTheAbilityAndTheLastLevel)
{
    const auto line = [](const std::string& event, const std::string& ability) {
        return R"({"event":")" + event + R"(","fields":{"abilityId":")" + ability +
               R"(","currentLevelId":"1_1","joueurId":"1700000000"}})" + '\n';
    };
    analytics.start("key");
    // A new save has a balance of 0, so this purchase is refused and writes no event.
    save.buyAbility(kYarn, 1);
    save.grantVaskBimble(CreatureId::Ooble);
    // The four lines come from the grant: the first attack and first defence of creature 3 are
    // unlocked, then both are equipped. The order of the lines counts.
    EXPECT_EQ(readFile(documents() / "analytics.jsonl"),
              line("unlockAbility", "vb_3_atk_1") + line("unlockAbility", "vb_3_def_1") +
                  line("setVaskBimbleAtk", "vb_3_atk_1") + line("setVaskBimbleDef", "vb_3_def_1"));
}

} // namespace
} // namespace vb
