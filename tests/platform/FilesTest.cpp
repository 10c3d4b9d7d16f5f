/*
 * Checks how files are read within a size cap, how closed standard descriptors are reopened, and
 * how a documents folder treats whatever already stands under a name it uses. The folder tests run
 * through one table of cases: each pass clears the folder, plants one kind of thing, performs one
 * operation and compares the folder, the log and two bystander files with what the case expects.
 * The bystanders are a save inside the folder and a stranger's file outside it, which links may
 * point at and which must keep their content. Descriptors are closed in a child process, so the
 * test runner keeps its own.
 */
#include "platform/DocumentsFolder.h"
#include "platform/Log.h"
#include "support/Child.h"
#include "support/Plants.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace vb {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Replaces the whole content of the file. Inside this namespace the name hides the POSIX write,
// which is why a later test spells ::write.
void write(const fs::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary) << text;
}

using test::makeSparse;
using test::Standing;

TEST(Files, AFileIsReadWholeOnlyWhenItIsAPlainOneWithinItsCap)
{
    const TemporaryDirectory folder;
    const auto at = [&](const char* name) { return folder.path() / name; };
    write(at("small"), "1234");
    makeSparse(at("sparse"));
    // Nobody writes to this FIFO, so a reader that simply opened it and waited would never return.
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    fs::create_directory(at("folder"));
    fs::create_symlink("small", at("link")); // Content may be linked from elsewhere.

    // The cap is inclusive: four bytes are read within 4 and refused within 3. Refusals and a
    // missing file both give nullopt, never a shortened text.
    const std::tuple<const char*, std::size_t, std::optional<std::string>> cases[] = {
        {"small", 4, "1234"},         {"small", 3, std::nullopt},  {"sparse", kLargestContentFile, std::nullopt},
        {"fifo", 4, std::nullopt},    {"folder", 4, std::nullopt}, {"link", 4, "1234"},
        {"missing", 4, std::nullopt},
    };
    for (const auto& [name, cap, expected] : cases)
        EXPECT_EQ(readFile(at(name), cap), expected) << name << " within " << cap;
}

// Tells what a descriptor has open by reading its link under /proc. A closed descriptor has no
// link, and the error_code overload then gives an empty path instead of throwing.
fs::path openedAs(int descriptor)
{
    std::error_code error;
    return fs::read_symlink(fs::path("/proc/self/fd") / std::to_string(descriptor), error);
}

TEST(Files, AProcessStartedWithoutStandardDescriptorsGetsThemOnDevNull)
{
    // Taken in the parent before anything is closed; the child inherits the same files, so its
    // untouched descriptors can be compared with these.
    const std::array<fs::path, 3> before = {openedAs(0), openedAs(1), openedAs(2)};
    const std::vector<int> closings[] = {{0, 1, 2}, {2}, {0}, {1, 2}, {}};
    for (const auto& closed : closings) {
        SCOPED_TRACE(testing::PrintToString(closed));
        const auto faults = test::exitCodeWithin(std::chrono::seconds(10), [&] {
            for (const int descriptor : closed)
                ::close(descriptor);
            reopenClosedStandardDescriptors();
            // open takes the lowest free number. Had {2} been closed and left so, this would
            // become 2, hence anything up to 2 betrays a gap.
            const Descriptor next(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC));
            int faults = next.get() > 2 ? 0 : 1;
            for (int descriptor = 0; descriptor < 3; ++descriptor) {
                const bool wasClosed = std::ranges::find(closed, descriptor) != closed.end();
                // The faults are bits, so the exit code tells them apart: 1 for a gap left, 2 for
                // a descriptor on the wrong file, 3 for both. Descriptors that were not closed
                // must still be on their former file.
                faults |= openedAs(descriptor) == (wasClosed ? fs::path("/dev/null") : before.at(descriptor)) ? 0 : 2;
            }
            return faults;
        });
        EXPECT_EQ(faults, 0);
    }
}

// Gives each test a fresh documents folder with a save in it, a stranger's file in another folder,
// and a log that records what was said. The order of the fields matters: documents is built from
// folder and log, and the paths from the two folders.
class DocumentsFolderTest : public testing::Test {
protected:
    static constexpr std::string_view kName = "crash.txt";
    static constexpr std::size_t kCap = 64 << 10;

    void SetUp() override
    {
        write(save, "the save");
        write(stranger, "a stranger's file");
    }

    void make(Standing standing) const { make(standing, file); }
    void make(Standing standing, const fs::path& at) const { test::plant(standing, at, stranger); }

    /// Each case begins afresh.
    void clear() const
    {
        // The save is spared because some cases link to it. Links are removed without touching
        // their targets, and files set aside by the previous case go too, so numbering starts
        // again at .old1.
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path() != save)
                fs::remove_all(entry.path());
        log.lines.clear();
    }

    bool farEndsUnchanged() const
    {
        return readFile(save, kCap) == "the save" && readFile(stranger, kCap) == "a stranger's file";
    }

    const TemporaryDirectory folder;
    const TemporaryDirectory elsewhere;
    // Mutable because clear(), a const helper, empties it between cases.
    mutable RecordingLog log;
    const DocumentsFolder documents{folder.path(), log};
    const fs::path file = folder.path() / kName;
    const fs::path save = folder.path() / "data.db";
    const fs::path stranger = elsewhere.path() / "stranger.txt";
};

// One kind of thing under a name and its outcome: a text means it is read, refused means it stays
// but reading throws, and neither means it is moved aside.
struct Case {
    Standing standing;
    std::optional<std::string> read; ///< What reading gives, when it is not refused.
    bool refused = false;            ///< Reading throws: the file is the game's, but cannot be used.
};

const Case kCases[] = {
    {Standing::Plain, "mine"},
    {Standing::Empty, ""},
    {Standing::Huge, std::nullopt, true},
    {Standing::LinkToTheSave, std::nullopt},
    {Standing::LinkOutside, std::nullopt},
    {Standing::DanglingLink, std::nullopt},
    {Standing::Fifo, std::nullopt},
    {Standing::Folder, std::nullopt},
    {Standing::Device, std::nullopt},
    {Standing::SecondNameOfTheSave, std::nullopt},
};

// An empty file still has a text, "", so it is kept. A huge one has none but is refused, so it
// stays too; a FIFO has neither and is set aside.
bool isSetAside(const Case& c)
{
    return !c.read && !c.refused;
}

TEST_F(DocumentsFolderTest, ReadsOnlyAPlainFileOfItsOwnAndSetsAsideAnythingElse)
{
    for (const Case& c : kCases) {
        clear();
        make(c.standing);
        SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(c.standing));
        if (c.refused) {
            EXPECT_THAT([&] { (void)documents.read(kName, kCap); },
                        testing::ThrowsMessage<SetupError>(HasSubstr("crash.txt: cannot be read")));
        } else {
            EXPECT_EQ(documents.read(kName, kCap), c.read);
        }
        // symlink_status looks at the name itself. A plain exists would follow a dangling link and
        // call it absent even if it still stood there.
        EXPECT_EQ(fs::exists(fs::symlink_status(file)), !isSetAside(c));
        EXPECT_EQ(fs::exists(fs::symlink_status(folder.path() / "crash.txt.old1")), isSetAside(c));
        EXPECT_EQ(log.timesSaid(file.string() + " is "), isSetAside(c) ? 1 : 0);
        EXPECT_TRUE(farEndsUnchanged());
    }
}

TEST_F(DocumentsFolderTest, AppendsOnlyToAPlainFileOfItsOwnAndElseMakesOne)
{
    for (const Case& c : kCases) {
        clear();
        make(c.standing);
        SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(c.standing));
        // What is set aside makes room for a new file that starts at 0 bytes. "mine" grows from 4
        // to 5, and the huge file also grows by one, since the cap applies to reading only.
        const auto before = isSetAside(c) ? 0 : fs::file_size(file);
        EXPECT_TRUE(documents.append(kName, "+"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(fs::file_size(file), before + 1);
        EXPECT_TRUE(farEndsUnchanged());
    }
}

// Whatever stands under its name, its draft's or the one beside, a replacement is put in place without writing
// through anything. A plain file that waits under the name is kept, and so is a folder, which is never emptied to make
// room: the new one goes beside them.
TEST_F(DocumentsFolderTest, AReplacementTakesThePlaceOfWhatStoodThereWithoutWritingThroughIt)
{
    const fs::path draft = folder.path() / (std::string(kName) + ".part");
    const fs::path beside = folder.path() / "beside";
    // Ten cases at three places make thirty passes, with only one obstacle present in each.
    for (const Case& c : kCases)
        for (const fs::path& at : {file, draft, beside}) {
            clear();
            make(c.standing, at);
            SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(c.standing) << " at " << at);
            // Noted before the replacement begins, since afterwards the name may hold something
            // else.
            const auto standing = fs::symlink_status(at).type();
            const auto replacement = documents.replacement(kName, "beside");
            const Descriptor written(replacement.create());
            ASSERT_TRUE(written);
            ASSERT_EQ(::write(written.get(), "new", 3), 3);
            EXPECT_TRUE(replacement.commit());
            // Under the name itself, readable or refused files and folders are kept and the new
            // text goes to "beside". A FIFO or a link there is replaced, so the new text is found
            // under the name.
            const bool kept = at == file && (!isSetAside(c) || c.standing == Standing::Folder);
            EXPECT_EQ(readFile(kept ? beside : file, kCap), "new");
            if (kept) {
                EXPECT_EQ(fs::symlink_status(file).type(), standing);
            }
            EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
            // Only obstacles at the draft or beside are set aside with a message; what stood under
            // the name itself is either kept or replaced without one.
            EXPECT_EQ(log.timesSaid(at.string() + " is "), at != file && isSetAside(c) ? 1 : 0);
            EXPECT_TRUE(farEndsUnchanged());
        }
}

TEST_F(DocumentsFolderTest, SettingAsideNeverReplaces)
{
    write(file, "third");
    // A link and a folder count as taken just as a file would, so the first free number is 3.
    fs::create_symlink(stranger, folder.path() / "crash.txt.old1");
    fs::create_directory(folder.path() / "crash.txt.old2");
    EXPECT_EQ(documents.setAside(kName), folder.path() / "crash.txt.old3");
    EXPECT_EQ(readFile(folder.path() / "crash.txt.old3", kCap), "third");
    EXPECT_TRUE(farEndsUnchanged());
    // The file has just been moved away, so a second call finds nothing under the name and throws.
    EXPECT_THROW(documents.setAside(kName), fs::filesystem_error);
}

} // namespace
} // namespace vb
