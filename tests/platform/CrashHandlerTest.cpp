#include "platform/CrashHandler.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <thread>

namespace vb {
namespace {

using testing::HasSubstr;

[[gnu::noinline]] void stumble()
{
    throw std::logic_error("tripped");
}

class CrashHandlerTest : public testing::Test {
protected:
    /// The report that the last crash kept, named as the next launch names it.
    std::optional<ErrorEvent> kept() const { return takeKeptCrash(documents); }

    const TemporaryDirectory folder;
    RecordingLog log;
    const DocumentsFolder documents{folder.path(), log};
};

TEST_F(CrashHandlerTest, ReportsTheErrorWithTheStackThatThrewIt)
{
    const auto crash = [&] {
        const CrashHandler handler(documents, [](const ErrorEvent& error) {
            std::cerr << "reported " << error.errorMessage << error.stackTrace;
        });
        std::thread(stumble).join(); // Out of reach of the test framework's own catch.
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(EXIT_FAILURE), "reported tripped.*stumble");
    EXPECT_FALSE(kept());
}

// The report is not written through a link that stands in its place, which once turned the save into a stack.
TEST_F(CrashHandlerTest, PrintsTheStackOfAFatalSignalAndKeepsItsReportForOneLaterLaunchToName)
{
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        const std::string name = std::string("SIG") + sigabbrev_np(signal);
        std::ofstream(folder.path() / "data.db") << "the save";
        std::filesystem::create_symlink("data.db", folder.path() / "crash.txt");
        const auto crash = [&] {
            const CrashHandler handler(documents, [](const ErrorEvent&) { std::cerr << "sent at once"; });
            std::raise(signal);
        };
        EXPECT_EXIT(crash(), testing::KilledBySignal(signal),
                    "^" + name +
                        ": [^\n]*\n#0 .*\n#[0-9]+ [^\n]*platform_tests\\+0x[0-9a-f]+ \\(build id [0-9a-f]+\\)\n")
            << name;
        EXPECT_EQ(readFile(folder.path() / "data.db", 64), "the save");

        const auto report = kept();
        ASSERT_TRUE(report) << name;
        EXPECT_EQ(report->errorMessage, name + ": " + sigdescr_np(signal));
        EXPECT_THAT(report->stackTrace, HasSubstr("TestBody"));
        EXPECT_FALSE(kept()) << name;
        std::filesystem::remove(folder.path() / "data.db");
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << name;
    }
}

/// A stream whose every write faults, while the allocator that prints to it holds its lock.
FILE* faultingStream()
{
    cookie_io_functions_t faulting{};
    faulting.write = [](void*, const char*, std::size_t) -> ssize_t {
        std::raise(SIGSEGV);
        return -1;
    };
    FILE* const stream = fopencookie(nullptr, "w", faulting);
    setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

// Where heap corruption strikes, the allocator is locked, and a report that allocated would wait for ever.
TEST_F(CrashHandlerTest, ASignalInsideTheAllocatorIsReportedAtOnceWithItsStack)
{
    const auto crash = [&] {
        const CrashHandler handler(documents, [](const ErrorEvent&) {});
        std::thread([] {}).join(); // Alone, a process allocates without taking the lock.
        stderr = faultingStream(); // The one stream that the allocator prints its statistics to.
        malloc_stats();
        std::raise(SIGSEGV); // The sanitizers' allocator prints elsewhere, and holds no lock meanwhile.
    };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    const auto report = kept();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->errorMessage, "SIGSEGV: Segmentation fault");
    EXPECT_THAT(report->stackTrace, HasSubstr("TestBody"));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_THAT(report->stackTrace, HasSubstr("malloc_stats"));
#endif
}

// The report of the first waits on a console that nobody reads, until the watchdog ends the process.
TEST_F(CrashHandlerTest, TheFirstSignalIsTheOneReportedAndTheOneTheProcessDiesOf)
{
    const auto crash = [&] {
        const CrashHandler handler(documents, [](const ErrorEvent&) {});
        int console[2];
        ASSERT_EQ(pipe2(console, O_NONBLOCK), 0);
        while (::write(console[1], "x", 1) == 1) {
        }
        fcntl(console[1], F_SETFL, 0);
        dup2(console[1], STDERR_FILENO);
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::raise(SIGFPE);
        }).detach();
        std::raise(SIGBUS);
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGBUS), "");
    const auto report = kept();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->errorMessage, "SIGBUS: Bus error");
    EXPECT_THAT(report->stackTrace, HasSubstr("TestBody"));
}

long residentPages()
{
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

TEST_F(CrashHandlerTest, TheSignalStackCostsOnlyWhatIsUsed)
{
    const long before = residentPages();
    const CrashHandler handler(documents, [](const ErrorEvent&) {});
    EXPECT_LT((residentPages() - before) * sysconf(_SC_PAGESIZE), 1 << 20);
}

} // namespace
} // namespace vb
