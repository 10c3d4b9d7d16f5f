/*
 * Exercises the save, data.db, from outside the game. Most tests follow one path: launch() and
 * play a little, quit(), change the file or its surroundings, then launch again and compare
 * balance, rows or raw bytes. Depending on the change, the save must be set aside as data.db.old1
 * and so on, repaired in place, accepted unchanged, or refused with a SetupError that leaves it
 * alone. The last fixture kills a playing child process at random moments and checks that no
 * change was half written.
 */
#include "support/Child.h"
#include "support/Plants.h"
#include "support/SaveTest.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace vb {
namespace {

namespace fs = std::filesystem;
using test::Standing;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Nothing is forbidden to root, so a test run as root becomes the ordinary owner of `folder` for a while.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const fs::path& folder)
    {
        constexpr uid_t kNobody = 65534;
        // Does nothing for an ordinary user. For root the order matters: the folder must be handed
        // over while the process may still do so, and seteuid changes only the effective id, which
        // lets the destructor switch back.
        EXPECT_TRUE(m_before != 0 || (chown(folder.c_str(), kNobody, kNobody) == 0 && seteuid(kNobody) == 0));
    }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(m_before), 0); }

private:
    // Initialised before the constructor's body runs, so it holds the user from before the switch.
    uid_t m_before = geteuid();
};

class SaveFileTest : public test::SaveTest {
protected:
    std::string bytes() const { return readFile(saveFile(), kLargestContentFile).value(); }

    // Opening for both reading and writing keeps the rest of the file; writing alone would
    // truncate it.
    void overwrite(std::streamoff offset, const std::string& text) const
    {
        std::fstream(saveFile(), std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << text;
    }

    // Gives each column as name:TYPE with a star for a primary key, for example "id:TEXT*
    // unlocked:INTEGER ". A table that does not exist gives an empty string.
    std::string layoutOf(const std::string& table) const
    {
        std::string layout;
        for (const SqlRow& column : sql("PRAGMA table_info(" + table + ")"))
            layout += column.text("name") + ':' + column.text("type") + (column.integer("pk") ? "* " : " ");
        return layout;
    }

    // The object is destroyed at once, so the save is opened and closed again and only a thrown
    // error or the log tells how it went.
    void open() { InternalBd(documents(), kNow, log); }

    /// As a program that trusts the file would, statements and all.
    void reshape(const char* statements) const
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(saveFile().c_str(), &other), SQLITE_OK);
        // An expectation rather than an assertion, so that a failing statement still reaches the
        // close below.
        EXPECT_EQ(sqlite3_exec(other, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        sqlite3_close(other);
    }

    // The absence of data.db.old1 shows that a refused file was not mistaken for a damaged one.
    void expectRefusal(const std::string& reason)
    {
        EXPECT_THAT([&] { open(); }, ThrowsMessage<SetupError>(AllOf(HasSubstr("data.db"), HasSubstr(reason))));
        EXPECT_FALSE(fs::exists(documents() / "data.db.old1"));
    }
};

TEST_F(SaveFileTest, ANewSaveHasTheAgreedLayoutAndAPlayer)
{
    launch();
    EXPECT_EQ(layoutOf("Joueur"), "id:TEXT* audio:INTEGER intro:INTEGER synapses:INTEGER synapsesDelta:INTEGER "
                                  "uGadget1:INTEGER uGadget2:INTEGER uGadget3:INTEGER ");
    EXPECT_EQ(layoutOf("VaskBimbles"), "vb_id:TEXT* xp:INTEGER currentAtk:TEXT currentDef:TEXT ");
    EXPECT_EQ(layoutOf("Habiletes"), "hab_id:TEXT* vb_id:TEXT xp:INTEGER ");
    EXPECT_EQ(layoutOf("Levels"), "id:TEXT* unlocked:INTEGER best:INTEGER ");
    EXPECT_EQ(layoutOf("Achievements"), "id:TEXT* unlocked:INTEGER ");
    EXPECT_EQ(layoutOf("BdVersion"), "id:INTEGER* version:INTEGER ");
    EXPECT_EQ(sql("SELECT 1 FROM BdVersion WHERE (id, version) = (1, 1)").size(), 1);
    // INTERSECT keeps a row only if all its columns match, in the order checked above: audio is 1,
    // uGadget1 is 1 and the other numbers are 0.
    EXPECT_EQ(sql("SELECT * FROM Joueur INTERSECT VALUES ('1700000000', 1, 0, 0, 0, 1, 0, 0)").size(), 1);
    EXPECT_TRUE(log.said("OLD OR FRESH BD"));
    EXPECT_FALSE(fs::exists(documents() / "data.db.old1"));
}

TEST_F(SaveFileTest, EachUnusableFileIsKeptUnderANameOfItsOwn)
{
    // Page two starts here when pages have 4096 bytes, which is SQLite's default. The file's
    // header stays intact, so the damage shows only further in.
    constexpr int kSecondPage = 4096;
    const std::function<void()> spoilers[] = {
        [&] { sql("UPDATE BdVersion SET version = 0"); },
        [&] { sql("DELETE FROM BdVersion"); },
        [&] { sql("DROP TABLE BdVersion"); },
        [&] { sql("DROP TABLE BdVersion; CREATE VIEW BdVersion AS SELECT 1 AS id, 1 AS version"); },
        [&] { sql("ALTER TABLE Levels RENAME COLUMN id TO level"); },
        [&] { overwrite(0, "This is no database."); },
        [&] { overwrite(kSecondPage, std::string(100, '\xff')); },
        [&] { fs::resize_file(saveFile(), fs::file_size(saveFile()) / 2); },
    };
    std::vector<std::string> spoilt;
    for (const auto& spoil : spoilers) {
        // Each round starts on the fresh save that the round before left behind. The 5 synapses
        // tell the two apart: a balance of 0 after the spoiling means that a new save was begun.
        launch().dataAccessor.addSynapses(5);
        quit();
        spoil();
        spoilt.push_back(bytes());
        EXPECT_EQ(launch().dataAccessor.getSynapses(), 0) << "case " << spoilt.size();
    }
    // Compared only after the last round, so a later file that overwrote an earlier one would
    // show. Case 1 must be in data.db.old1 and case 8 in data.db.old8.
    for (std::size_t i = 0; i < spoilt.size(); ++i)
        EXPECT_TRUE(readFile(documents() / ("data.db.old" + std::to_string(i + 1)), kLargestContentFile) == spoilt[i])
            << "case " << i + 1;
}

TEST_F(SaveFileTest, ASoundSaveKeepsItsRowsWhateverAnotherProgramDidToItsTables)
{
    // SQLite ignores case in names, so BEST still serves as best and needs no repair, while a view
    // called achievements does stand in the way of the table. An index shares the tables' names
    // too.
    const std::pair<const char*, int> changes[] = {
        // What another program changed, and how many repairs the console tells of.
        {"ALTER TABLE Levels RENAME COLUMN best TO bestx", 1},
        {"ALTER TABLE Levels DROP COLUMN best", 1},
        {"ALTER TABLE Levels DROP COLUMN unlocked", 1},
        {"ALTER TABLE Levels RENAME COLUMN best TO BEST", 0},
        {"ALTER TABLE Joueur DROP COLUMN audio", 1},
        {"ALTER TABLE Habiletes DROP COLUMN vb_id", 1},
        {"ALTER TABLE VaskBimbles RENAME COLUMN xp TO experience", 1},
        {"ALTER TABLE Achievements RENAME TO Trophies; CREATE VIEW achievements AS SELECT * FROM Trophies", 1},
        {"DROP TABLE Achievements; CREATE INDEX Achievements ON Levels (unlocked)", 1},
        {"PRAGMA journal_mode = WAL", 0}, // SQLite then keeps a log and its shared memory beside the save.
    };
    DataAccessor& before = launch().dataAccessor;
    before.addSynapses(5);
    before.grantVaskBimble(CreatureId::Barka);
    for (int chapter = 1; chapter <= GameMap::kChapterCount; ++chapter)
        for (int number = 1; number <= GameMap::kLevelsInChapter[chapter - 1]; ++number)
            before.completeLevel({chapter, number}, 2);
    const auto abilities = before.getAbilitiesForVaskBimble(CreatureId::Barka).size();
    quit();
    // Taken after quit(), as the common starting point: each change below is made to these bytes
    // and not to the result of the change before.
    const std::string played = bytes();

    for (const auto& [change, repairs] : changes) {
        SCOPED_TRACE(change);
        quit();
        std::ofstream(saveFile(), std::ios::binary | std::ios::trunc) << played;
        reshape(change);

        // Cleared before the launch, so that the count of repairs below covers this change alone.
        log.lines.clear();
        DataAccessor& save = launch().dataAccessor;
        // All 66 levels must read as open, even where the unlocked column itself was dropped.
        int open = 0;
        for (int chapter = 1; chapter <= GameMap::kChapterCount; ++chapter)
            for (int number = 1; number <= GameMap::kLevelsInChapter[chapter - 1]; ++number)
                open += save.getLevel({chapter, number}).value_or(LevelRecord{}).unlocked;
        EXPECT_EQ(open, 66);
        EXPECT_EQ(save.getSynapses(), 5);
        EXPECT_EQ(save.getAbilitiesForVaskBimble(CreatureId::Barka).size(), abilities);
        // The starter and Barka.
        EXPECT_EQ(save.getAllVaskBimbles().size(), 2U);
        // Reading is not enough: a repaired save must also take new rows and better results, here
        // 3 in place of 2.
        EXPECT_EQ(save.unlockAchievement("first_win"), AchievementResult::Recorded);
        EXPECT_TRUE(save.completeLevel({1, 1}, 3));
        EXPECT_EQ(save.getLevel({1, 1})->best, 3);
        EXPECT_FALSE(fs::exists(documents() / "data.db.old1"));
        EXPECT_EQ(log.timesSaid("The "), repairs) << testing::PrintToString(log.lines);
        if (std::string_view(change).ends_with("bestx")) { // What another program renamed stays, for it to find.
            // Level 1_1 now has a best of 3, yet all 66 old values are still 2, so the repair
            // added a column and left the renamed one alone.
            EXPECT_EQ(sql("SELECT bestx FROM Levels WHERE bestx = 2").size(), 66U);
        }
    }
}

TEST_F(SaveFileTest, ALaterVersionIsAcceptedUnchanged)
{
    launch().dataAccessor.addSynapses(5);
    sql("UPDATE BdVersion SET version = 2");
    sql("ALTER TABLE Levels ADD COLUMN stars INTEGER");
    const std::string before = bytes();

    // The bytes are compared straight after the launch and before any change, so opening a later
    // version must not write to it.
    DataAccessor& save = launch().dataAccessor;
    EXPECT_TRUE(bytes() == before);
    EXPECT_EQ(save.getSynapses(), 5);
    // An INSERT that counted on three columns would fail on the added fourth one.
    EXPECT_TRUE(save.unlockLevel({1, 2}));
}

TEST_F(SaveFileTest, ALockedFileIsNotTakenForDamaged)
{
    launch().dataAccessor.addSynapses(5);
    quit();
    {
        // The exclusive lock lasts until this object goes at the end of the block. After that the
        // same file must open with its 5 synapses.
        SqlDatabase otherProgram(saveFile());
        otherProgram.execute("BEGIN EXCLUSIVE");
        expectRefusal("locked");
    }
    EXPECT_EQ(launch().dataAccessor.getSynapses(), 5);
}

TEST_F(SaveFileTest, WithoutPermissionTheGameSaysSoAndTouchesNothing)
{
    // Must come before open(), so that the save is created by the user whose permissions are then
    // taken away; root would be let through regardless.
    const OrdinaryUser user(documents());
    open();
    const std::string before = bytes();
    const std::pair<fs::path, fs::perms> cases[] = {
        {saveFile(), fs::perms::none},
        {saveFile(), fs::perms::owner_read},
        {documents(), fs::perms::owner_read | fs::perms::owner_exec},
    };
    for (const auto& [path, permissions] : cases) {
        fs::permissions(path, permissions);
        expectRefusal("cannot be opened");
        // Restored before the bytes are read, since the first case forbids even that, and so that
        // the next case starts with full access.
        fs::permissions(path, fs::perms::owner_all);
        EXPECT_TRUE(bytes() == before);
    }
}

// Puts something odd where SQLite expects a journal, log or shared memory, and keeps a stranger's
// file in another folder to show that nothing was written through a link.
class CompanionTest : public test::SaveTest {
protected:
    static constexpr const char* kStrangersWords = "a stranger's thirty-byte file.";

    void SetUp() override { std::ofstream(stranger) << kStrangersWords; }

    // remove_all deletes a link itself and not what it points to, so the stranger's file outlives
    // the clearing.
    void clearAllButTheSave() const
    {
        for (const auto& entry : fs::directory_iterator(documents()))
            if (entry.path() != saveFile())
                fs::remove_all(entry.path());
    }

    std::string strangersWords() const { return readFile(stranger, kLargestContentFile).value_or("gone"); }

    // Declared before stranger, whose path is built from it; members are initialised in this
    // order.
    const TemporaryDirectory elsewhere;
    const fs::path stranger = elsewhere.path() / "stranger.txt";
};

TEST_F(CompanionTest, WhatIsNoPlainFileOfItsOwnIsSetAsideBeforeSQLiteOpensTheSave)
{
    launch().dataAccessor.addSynapses(5);
    quit();
    // Bits of the exit code: 3 means that both went wrong.
    enum Fault { LostProgress = 1, NoLineInTheLog = 2 };
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        for (const Standing what : {Standing::Empty, Standing::Huge, Standing::Fifo, Standing::Folder, Standing::Socket,
                                    Standing::LinkToTheSave, Standing::LinkOutside, Standing::DanglingLink,
                                    Standing::Device, Standing::SecondNameOutside}) {
            SCOPED_TRACE(testing::Message() << "data.db" << suffix << " as case " << static_cast<int>(what));
            clearAllButTheSave();
            const fs::path companion = documents() / (std::string("data.db") + suffix);
            test::plant(what, companion, stranger);
            // Empty and Huge are plain files, which are left for SQLite to deal with. The other
            // eight kinds must be moved away.
            const bool setAside = what != Standing::Empty && what != Standing::Huge;
            // Run under a time limit because opening a FIFO can wait for ever for its other end.
            // The exit code carries the verdict back.
            const auto fault = test::exitCodeWithin(std::chrono::seconds(10), [&] {
                DataAccessor& save = launch().dataAccessor;
                // At least 5, because the save is kept between cases and each one adds a synapse.
                // The addition also makes SQLite write with the companion's name in play.
                const bool kept = save.getSynapses() >= 5 && save.addSynapses(1);
                return (kept ? 0 : LostProgress) |
                       (log.timesSaid(companion.string() + " is ") == (setAside ? 1 : 0) ? 0 : NoLineInTheLog);
            });
            EXPECT_EQ(fault, 0) << "nothing means the launch hung";
            EXPECT_EQ(strangersWords(), kStrangersWords);
            const fs::path aside = documents() / (std::string("data.db") + suffix + ".old1");
            // symlink_status looks at the link itself; plain exists() would follow a dangling link
            // and report nothing there.
            EXPECT_EQ(fs::exists(fs::symlink_status(aside)), setAside);
            EXPECT_TRUE(!fs::exists(fs::symlink_status(companion)) ||
                        fs::is_regular_file(fs::symlink_status(companion)));
        }
}

/// Plays as fast as it can, and is killed at a random moment.
class KillTest : public test::SaveTest {
protected:
    static constexpr int kPrice = 7;
    static constexpr int kReward = 100;

    // Each turn earns 100 and spends at most 14, so the balance covers the prices. It must not
    // return, or the child would go on to run the parent's test.
    [[noreturn]] void playForever()
    {
        PlayerData& data = launch();
        DataAccessor& save = data.dataAccessor;
        for (LevelId level = kFirstLevel;; ++level.number) {
            // Result and reward go in one transaction, so a kill between them must leave neither.
            save.atomically([&] { return save.completeLevel(level, 1) && save.addSynapses(kReward); });
            save.buyLevel({level.chapter, level.number + 1}, kPrice);
            const CreatureId creature = kCreatures[level.number % kCreatures.size()];
            save.grantVaskBimble(creature);
            save.buyAbility(attacksOf(creature)[level.number % 4], kPrice);
        }
    }

    void playAndKillAfter(std::chrono::microseconds delay)
    {
        const pid_t player = fork();
        // The assertion has to stop here: kill() with -1 would signal every process it may reach.
        ASSERT_NE(player, -1);
        if (player == 0)
            playForever();
        std::this_thread::sleep_for(delay);
        // SIGKILL cannot be caught, so no destructor or rollback of the game's own gets to run.
        kill(player, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing still holds the save when the
        // parent opens it.
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    int count(const std::string& rows) const { return static_cast<int>(sql("SELECT 1 FROM " + rows).size()); }

    /// Every reward is in the balance, less the price of exactly what was received.
    void expectWholeChanges(const DataAccessor& save) const
    {
        // The first level is free, and two abilities come with each creature; the rest was bought.
        // With 3 levels, 2 of them completed, 2 creatures and 5 abilities, that is 2 levels and 1
        // ability, and the balance must be 200 - 21 = 179.
        const int boughtLevels = count("Levels") - 1;
        const int boughtAbilities = count("Habiletes") - 2 * count("VaskBimbles");
        EXPECT_EQ(save.getSynapses(),
                  kReward * count("Levels WHERE best > 0") - kPrice * (boughtLevels + boughtAbilities));
        EXPECT_EQ(count("Levels WHERE unlocked = 0"), 0);
        for (const VaskBimbleRecord& creature : save.getAllVaskBimbles())
            for (const auto& equipped : {creature.currentAtk, creature.currentDef})
                EXPECT_TRUE(equipped && save.getAbility(*equipped));
    }

    /// How long this machine takes to create a save and make a first few changes.
    std::chrono::microseconds timeToGetGoing()
    {
        const auto start = std::chrono::steady_clock::now();
        DataAccessor& save = launch().dataAccessor;
        for (int change = 0; change < 16; ++change)
            save.addSynapses(1);
        quit();
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }
};

TEST_F(KillTest, TheSaveHoldsAllOrNoneOfEachChange)
{
    constexpr int kKills = 200;
    std::mt19937 random(1);
    // Twice the measured time spreads the kills from before the save exists to well into play, on
    // slow and fast machines alike.
    std::uniform_int_distribution<std::int64_t> moment(0, 2 * timeToGetGoing().count());
    int killsInMidGame = 0;
    for (int i = 0; i < kKills && !HasFailure(); ++i) {
        fs::remove(saveFile());
        playAndKillAfter(std::chrono::microseconds(moment(random)));
        // If the child died before creating a save, this launch creates one, and the sum holds as
        // 0 = 0.
        expectWholeChanges(launch().dataAccessor);
        // A second creature proves that the child got as far as playing.
        killsInMidGame += count("VaskBimbles") > 1;
        // Closed before the next fork, since an SQLite connection must not be carried into a
        // child.
        quit();
        EXPECT_FALSE(fs::exists(documents() / "data.db.old1")) << "the save was taken for damaged";
    }
    // Without this the test could pass with all its kills too early to interrupt anything.
    EXPECT_GT(killsInMidGame, 0);
    RecordProperty("killsInMidGame", killsInMidGame);
}

} // namespace
} // namespace vb
