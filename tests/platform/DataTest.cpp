/*
 * Drives the XML and JSON readers, the SQLite wrapper, the directory lock and the analytics log
 * through their outer interfaces, mostly with input that ought to be refused. The database tests
 * work on a real file in the fixture's documents folder and plant things under the name of its
 * journal. Work that could hang, or that has to end with a transaction still open, runs in a child
 * process whose exit code carries the result back. A stranger's file in a second temporary folder
 * shows whether anything was written or deleted elsewhere.
 */
#include "platform/data/Json.h"
#include "platform/data/Sql.h"
#include "platform/data/Xml.h"
#include "support/Child.h"
#include "support/PlatformTest.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

namespace vb {
namespace {

using DataFiles = test::PlatformTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Xml, ErrorsNameTheFileTheLineAndTheAttribute)
{
    const XmlNode root = XmlNode::parse("<a>\n<b n='2'/>\n<b n='2x' k='99999999999'/>\n</a>", "f.xml");
    const XmlNode& second = root.children("b").at(1);
    EXPECT_EQ(root.child("b").integer("n"), 2);
    EXPECT_THAT([&] { second.number("n"); }, ThrowsMessage<SetupError>(HasSubstr("f.xml:3: <b> attribute n")));
    EXPECT_THAT([&] { second.integer("k"); }, ThrowsMessage<SetupError>(HasSubstr("\"99999999999\" is out of range")));
    EXPECT_THAT([&] { second.text("m"); }, ThrowsMessage<SetupError>(HasSubstr("attribute m: is missing")));
    EXPECT_THAT([] { XmlNode::parse("<a>\n<b></a>", "f.xml"); }, ThrowsMessage<SetupError>(HasSubstr("f.xml:2")));
}

TEST(Xml, RefusesElementsNestedWithoutEnd)
{
    const auto nested = [](int depth) {
        std::string opening;
        std::string closing;
        for (int level = 0; level < depth; ++level) {
            opening += "<a>";
            closing += "</a>";
        }
        return opening + closing;
    };
    // Exactly 64 levels are accepted, so the limit is inclusive. The deep document is well formed
    // and has no line break, so depth is the only objection and the line named is 1.
    EXPECT_NO_THROW(XmlNode::parse(nested(64), "f.xml"));
    EXPECT_THAT([&] { XmlNode::parse(nested(100'000), "f.xml"); },
                ThrowsMessage<SetupError>(HasSubstr("f.xml:1: elements nested deeper than 64")));
}

TEST(Json, RefusesWhatIsMalformedOrNestedWithoutEnd)
{
    EXPECT_THROW(Json::parse("{"), JsonError);
    // Parsing succeeds here; it is asking an array for text that throws.
    EXPECT_THROW(Json::parse("[1]").text(), JsonError);
    // The brackets balance, so only the depth can be the reason for refusal.
    EXPECT_THROW(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

TEST_F(DataFiles, ATransactionThatIsNotCommittedUndoesThoseInsideIt)
{
    SqlDatabase database(platform.directories.documents / "test.db");
    database.execute("CREATE TABLE t (name TEXT)");
    // The second name would close the string and the statement if it were pasted into the SQL.
    // Bound to the ? it is stored as it is, which the last check reads back.
    for (const std::string name : {"undone", "kept'); --"}) {
        // Declared outer first, so that inner is destroyed first at the end of each pass. For
        // "undone" the inner commit succeeds but outer is dropped uncommitted and takes the row
        // with it, leaving one row of two.
        SqlTransaction outer(database);
        SqlTransaction inner(database);
        database.execute("INSERT INTO t VALUES (?)", {name});
        inner.commit();
        if (name != "undone")
            outer.commit();
    }
    const auto rows = database.query("SELECT * FROM t");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text("name"), "kept'); --");
}

TEST_F(DataFiles, NoStatementWritesTheInnerWorkingsOfAFile)
{
    SqlDatabase database(platform.directories.documents / "test.db");
    database.execute("CREATE TABLE t (name TEXT)");
    database.execute("PRAGMA writable_schema = ON");
    EXPECT_THROW(database.execute("UPDATE sqlite_master SET sql = 'CREATE TABLE t (other TEXT)'"), SqlError);
    EXPECT_EQ(database.query("PRAGMA journal_mode = OFF").at(0).text("journal_mode"), "delete");
}

// What a caller sets aside may come back before SQLite opens it.
TEST_F(DataFiles, SQLiteRefusesAJournalThatIsNoPlainFileOfItsOwnRatherThanWaitOrWriteThroughIt)
{
    namespace fs = std::filesystem;
    const fs::path file = platform.directories.documents / "test.db";
    const fs::path journal = file.string() + "-journal";
    const vb::TemporaryDirectory elsewhere;
    const fs::path stranger = elsewhere.path() / "stranger.txt";
    const std::function<void()> plants[] = {
        [&] { ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0); },
        [&] { fs::create_symlink(stranger, journal); },
        [&] { fs::create_hard_link(stranger, journal); },
    };
    // The temporary closes the database at the end of the statement, so the file exists and no
    // connection is open when a journal is planted.
    SqlDatabase(file).execute("CREATE TABLE t (name TEXT)");
    for (const auto& plant : plants) {
        // Takes away the previous plant, a link itself and not its target. It must come before the
        // stranger is written, and the stranger before the plant, since a hard link needs an
        // existing file.
        fs::remove(journal);
        std::ofstream(stranger) << "a stranger's thirty-byte file.";
        plant();
        // Opening a FIFO can block until someone opens the other end, so the attempt runs in a
        // child with a time limit. The child gives 1 when SqlError is thrown and 0 when both
        // statements pass.
        const auto refused = test::exitCodeWithin(std::chrono::seconds(10), [&] {
            try {
                SqlDatabase database(file);
                database.query("SELECT * FROM t");
                database.execute("INSERT INTO t VALUES ('x')");
                return 0;
            } catch (const SqlError&) {
                return 1;
            }
        });
        EXPECT_EQ(refused, 1) << "nothing means that SQLite waits on the journal";
        EXPECT_EQ(readFile(stranger, 100), "a stranger's thirty-byte file.");
    }
}

/// Leaves a journal to roll back, as a program killed in the middle of a change does, naming `super` as the file that
/// lists the journals of a change made to several databases at once.
void leaveHotJournal(const std::filesystem::path& file, const std::string& super)
{
    // The child ends without COMMIT and without closing the connection, which is what leaves the
    // journal behind. About 2000 rows of 100 digits far exceed the two cached pages.
    const auto left = test::exitCodeWithin(std::chrono::seconds(10), [&] {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        // A cache of a few pages spills the change into the file before it is committed.
        return sqlite3_exec(other,
                            "PRAGMA cache_size = 2; CREATE TABLE t (name TEXT); BEGIN;"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 2000) "
                            "INSERT INTO t SELECT printf('%0100d', i) FROM n;",
                            nullptr, nullptr, nullptr);
    });
    ASSERT_EQ(left, SQLITE_OK);
    // SQLite numbers pages from 1 and keeps the byte at 0x40000000 for locking. With pages of 4096
    // bytes that is 262144 + 1 = 262145, a page that never holds data.
    constexpr std::uint32_t kPageOfThePendingByte = 0x40000000 / 4096 + 1;
    // The checksum is the plain sum of the characters of the name: "ab" would give 97 + 98 = 195.
    std::uint32_t sum = 0;
    for (const char c : super)
        sum += static_cast<std::uint32_t>(c);
    // Appends, because the pages saved by the child must stay in front of the record.
    std::ofstream journal(file.string() + "-journal", std::ios::binary | std::ios::app);
    const auto bigEndian = [&](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            journal.put(static_cast<char>(value >> shift));
    };
    // SQLite looks for this record at the very end of a journal, in this order: page number, name,
    // length of the name, checksum, then the eight closing bytes. A wrong length or sum would make
    // it ignore the name and the test would prove nothing.
    bigEndian(kPageOfThePendingByte);
    journal << super;
    bigEndian(static_cast<std::uint32_t>(super.size()));
    bigEndian(sum);
    journal << "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
}

TEST_F(DataFiles, AJournalCannotHaveSQLiteReadOrDeleteAFileElsewhere)
{
    const auto file = platform.directories.documents / "test.db";
    const vb::TemporaryDirectory elsewhere;
    const auto stranger = elsewhere.path() / "thesis.txt";
    std::ofstream(stranger) << "a stranger's file";
    leaveHotJournal(file, stranger.string());
    // A failed ASSERT in the helper leaves only the helper, so the test checks for itself that
    // there is a journal to meet.
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-journal"));

    SqlDatabase database(file);
    // The table was committed before BEGIN, so it exists whether or not the rows are rolled back.
    // The count is only bounded; what matters is that the query works and the stranger survives.
    EXPECT_LE(database.query("SELECT count(*) AS n FROM t").at(0).integer("n"), 2000);
    EXPECT_EQ(readFile(stranger, 100), "a stranger's file");
}

TEST_F(DataFiles, OnlyOneGameAtATimeHoldsAFolder)
{
    const auto folder = platform.directories.documents / "new/folder";
    // The optional lets the test release the lock midway with reset(). The second lock is refused
    // although it is asked for by the same process.
    std::optional<DirectoryLock> first(folder);
    EXPECT_THAT([&] { DirectoryLock second(folder); }, ThrowsMessage<SetupError>(HasSubstr("another copy")));
    first.reset();
    EXPECT_NO_THROW(DirectoryLock third(folder));
}

TEST_F(DataFiles, AnalyticsWritesOnlyWithAKeyAndNeverTheKey)
{
    platform.analytics.start("");
    platform.analytics.logEvent("ignored");
    platform.analytics.start("secret");
    platform.analytics.logEvent("startApp", {{"joueurId", "7"}});
    // The whole file is compared, so a line for the first event, or the key anywhere in it, would
    // fail the test.
    EXPECT_EQ(readFile(platform.directories.documents / "analytics.jsonl", kLargestContentFile),
              "{\"event\":\"startApp\",\"fields\":{\"joueurId\":\"7\"}}\n");
}

} // namespace
} // namespace vb
