#include "platform/data/Json.h"
#include "platform/data/Sql.h"
#include "platform/data/Xml.h"
#include "support/Child.h"
#include "support/PlatformTest.h"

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
    EXPECT_NO_THROW(XmlNode::parse(nested(64), "f.xml"));
    EXPECT_THAT([&] { XmlNode::parse(nested(100'000), "f.xml"); },
                ThrowsMessage<SetupError>(HasSubstr("f.xml:1: elements nested deeper than 64")));
}

TEST(Json, RefusesWhatIsMalformedOrNestedWithoutEnd)
{
    EXPECT_THROW(Json::parse("{"), JsonError);
    EXPECT_THROW(Json::parse("[1]").text(), JsonError);
    EXPECT_THROW(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

TEST_F(DataFiles, ATransactionThatIsNotCommittedUndoesThoseInsideIt)
{
    SqlDatabase database(platform.directories.documents / "test.db");
    database.execute("CREATE TABLE t (name TEXT)");
    for (const std::string name : {"undone", "kept'); --"}) {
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
    SqlDatabase(file).execute("CREATE TABLE t (name TEXT)");
    for (const auto& plant : plants) {
        fs::remove(journal);
        std::ofstream(stranger) << "a stranger's thirty-byte file.";
        plant();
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

TEST_F(DataFiles, OnlyOneGameAtATimeHoldsAFolder)
{
    const auto folder = platform.directories.documents / "new/folder";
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
    EXPECT_EQ(readFile(platform.directories.documents / "analytics.jsonl", kLargestContentFile),
              "{\"event\":\"startApp\",\"fields\":{\"joueurId\":\"7\"}}\n");
}

} // namespace
} // namespace vb
