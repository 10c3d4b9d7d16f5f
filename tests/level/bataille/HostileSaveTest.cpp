/*
 * Reshapes a save between two runs of the game and checks that the second still reaches the map,
 * plays a battle as far as its second part and reads back what was saved. The first run writes
 * known records and ends; then the statements of the Shape under test go into data.db through a
 * plain SQLite connection. The second run opens the same directory, which belongs to the fixture
 * and outlives both. The records are compared after the battle, so that harm done during play
 * shows too.
 */
#include "autoplay/Fight.h"
#include "level/bataille/LevelBataille.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace vb {
namespace {

namespace fs = std::filesystem;

/// A save as another program could leave it, and whether the levels' rows are gone with it.
struct Shape {
    std::string name;
    std::vector<std::string> statements;
    bool losesItsLevels = false;
};

// GoogleTest finds this by its name to print a parameter, which would otherwise come out as raw
// bytes.
void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.name;
}

// CREATE TABLE AS takes the rows but not the keys. They go back by position, so columns must keep
// the old order. With 3 copies, two creatures become six rows.
std::string withoutKey(const std::string& table, const std::string& columns, int copies = 1)
{
    std::string statements =
        fmt::format("CREATE TABLE copy AS SELECT * FROM {0}; DROP TABLE {0}; CREATE TABLE {0} ({1});", table, columns);
    for (int copy = 0; copy < copies; ++copy)
        statements += fmt::format("INSERT INTO {} SELECT * FROM copy;", table);
    return statements + "DROP TABLE copy;";
}

// SQLite accepts WITHOUT ROWID only on a table with a primary key, so columns has to declare one.
std::string withoutRowid(const std::string& table, const std::string& columns)
{
    return fmt::format("CREATE TABLE copy AS SELECT * FROM {0}; DROP TABLE {0}; CREATE TABLE {0} ({1}) WITHOUT ROWID;"
                       "INSERT INTO {0} SELECT * FROM copy; DROP TABLE copy;",
                       table, columns);
}

// The recursion in EndlessView has no end: its ids run 1_1, 1_2, 1_3 and on, and a query that
// reads the whole of Levels would not return.
const Shape kShapes[] = {
    {"CreaturesThreeTimesOver",
     {withoutKey("VaskBimbles", "vb_id TEXT, xp INTEGER, currentAtk TEXT, currentDef TEXT", 3)}},
    {"NoKeys",
     {withoutKey("Joueur", "id TEXT, audio INTEGER, intro INTEGER, synapses INTEGER, synapsesDelta INTEGER, "
                           "uGadget1 INTEGER, uGadget2 INTEGER, uGadget3 INTEGER"),
      withoutKey("Habiletes", "hab_id TEXT, vb_id TEXT, xp INTEGER"),
      withoutKey("Levels", "id TEXT, unlocked INTEGER, best INTEGER", 2),
      withoutKey("Achievements", "id TEXT, unlocked INTEGER")}},
    {"WithoutRowid",
     {withoutRowid("VaskBimbles", "vb_id TEXT PRIMARY KEY, xp INTEGER, currentAtk TEXT, currentDef TEXT"),
      withoutRowid("Levels", "id TEXT PRIMARY KEY, unlocked INTEGER, best INTEGER DEFAULT 0")}},
    {"EndlessView",
     {"DROP TABLE Levels; CREATE VIEW Levels AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
      "SELECT '1_' || i AS id, 1 AS unlocked, 0 AS best FROM n"},
     true},
    {"PlantedTrigger", {"CREATE TRIGGER wipe AFTER UPDATE ON Joueur BEGIN DELETE FROM Levels; END"}},
};

class HostileSaveTest : public testing::TestWithParam<Shape>, protected TemporaryDirectory {
protected:
    /// As a program that trusts the file would.
    void reshape(const std::string& statements) const
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((path() / "data.db").c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other) << " in " << statements;
        sqlite3_close(other);
    }
};

TEST_P(HostileSaveTest, OpensTheMapAndABattleGoesOnWithWhatTheSaveHolds)
{
    constexpr LevelId kSecond{1, 2};
    {
        // The block ends this game before the file is reshaped beneath it.
        HeadlessGame first(path());
        DataAccessor& save = first.game.data.dataAccessor;
        save.grantVaskBimble(CreatureId::Barka);
        save.completeLevel(kFirstLevel, 3);
        save.unlockLevel(kSecond);
        save.addSynapses(10);
    }
    for (const std::string& statements : GetParam().statements)
        reshape(statements);

    HeadlessGame run(path());
    run.goTo(SceneId::Loading, {.ecran = SceneId::LevelSelect});
    EXPECT_TRUE(run.runUntil([&] { return run.isAt(SceneId::LevelSelect); }));
    Fight fight(run);
    fight.open(kSecond);
    const auto partReached = [&] { return static_cast<LevelBataille&>(fight.level()).partCounter(); };
    EXPECT_TRUE(fight.playUntil([&] { return partReached() >= 2; }, 120));

    EXPECT_FALSE(fs::exists(path() / "data.db.old1"));
    DataAccessor& save = run.game.data.dataAccessor;
    // Comes before the levels are read: if this updates Joueur while the planted trigger is still
    // there, both records are gone by the checks below.
    EXPECT_TRUE(save.addSynapses(1));
    // Each creature counts once, even where its row is there three times.
    EXPECT_EQ(save.getAllVaskBimbles().size(), 2U);
    EXPECT_GE(save.getSynapses(), 10);
    if (!GetParam().losesItsLevels) {
        EXPECT_EQ(save.getLevel(kFirstLevel), (LevelRecord{kFirstLevel, true, 3}));
        EXPECT_EQ(save.getLevel(kSecond), (LevelRecord{kSecond, true, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HostileSaveTest, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return shape.param.name; });

} // namespace
} // namespace vb
