#include "platform/CrashHandler.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/hw_breakpoint.h>
#include <linux/perf_event.h>
#include <malloc.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

} // namespace

class CrashHandlerTest : public testing::Test {
protected:
    static const void* claimOf(const CrashHandler& handler) { return &handler.m_claim; }

    /// The one report that the last crash kept, named as the next launch names it.
    std::optional<ErrorEvent> kept() const
    {
        auto reports = takeKeptCrashes(documents);
        EXPECT_LE(reports.size(), 1);
        return reports.empty() ? std::nullopt : std::optional(std::move(reports.front()));
    }

    const TemporaryDirectory folder;
    RecordingLog log;
    const DocumentsFolder documents{folder.path(), log};
};

namespace {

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

[[gnu::noinline]] void callNowhere()
{
    void (*volatile nowhere)() = nullptr;
    nowhere();
    asm volatile(""); // Not a jump in place of a call, which would leave no return address.
}

// The unwinder cannot step out of where no code is.
TEST_F(CrashHandlerTest, ACallThroughANullPointerIsReportedFromItsCaller)
{
    const auto crash = [&] {
        const CrashHandler handler(documents, [](const ErrorEvent&) {});
        callNowhere();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV),
                "^SIGSEGV: [^\n]*\n#0 0x0 \\(no module\\)\n#1 [^\n]*platform_tests\\+0x");
    const auto report = kept();
    ASSERT_TRUE(report);
    EXPECT_THAT(report->stackTrace, testing::ContainsRegex("callNowhere[^\n]*\n[^\n]*#0"));
    EXPECT_THAT(report->stackTrace, HasSubstr("TestBody"));
    EXPECT_THAT(report->stackTrace, testing::Not(HasSubstr("onSignal")));
}

[[gnu::noinline]] int overflow(int depth)
{
    if (depth < 0)
        return 0;
    std::array<volatile char, 512> room{};
    room[0] = static_cast<char>(depth);
    return overflow(depth + 1) + room[0];
}

// The system has no stack to run a handler on, but the one that the thread was given for that.
TEST_F(CrashHandlerTest, AnOverflowOnAThreadOfTheGameIsReported)
{
    const auto crash = [&] {
        const CrashHandler handler(documents, [](const ErrorEvent&) {});
        startThread(overflow, 0).get();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "^SIGSEGV: ");
    const auto report = kept();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->errorMessage, "SIGSEGV: Segmentation fault");
    EXPECT_THAT(report->stackTrace, HasSubstr("overflow"));
}

// A signal that strikes just after the report is claimed, on the same thread, finds it claimed by no one it knows,
// unless the claim names its thread at once. A watchpoint on the claim puts it there.
TEST_F(CrashHandlerTest, ASignalJustAfterTheClaimEndsTheProcess)
{
    static int watchpoint = -1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): for the handler.
    const auto crash = [&] {
        const CrashHandler handler(documents, [](const ErrorEvent&) {});
        struct sigaction trap {};
        trap.sa_handler = [](int) {
            ioctl(watchpoint, PERF_EVENT_IOC_DISABLE, 0); // Any write watched, a failed exchange included.
            std::raise(SIGSEGV);
        };
        trap.sa_flags = SA_NODEFER;
        sigaction(SIGTRAP, &trap, nullptr);
        perf_event_attr watch{};
        watch.type = PERF_TYPE_BREAKPOINT;
        watch.size = sizeof watch;
        watch.bp_type = HW_BREAKPOINT_W;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the address to watch.
        watch.bp_addr = reinterpret_cast<std::uintptr_t>(claimOf(handler));
        watch.bp_len = HW_BREAKPOINT_LEN_4;
        watch.sample_period = 1;
        watch.sigtrap = 1;
        watch.remove_on_exec = 1;
        watch.exclude_kernel = 1;
        watch.exclude_hv = 1;
        watchpoint = static_cast<int>(syscall(SYS_perf_event_open, &watch, 0, -1, -1, PERF_FLAG_FD_CLOEXEC));
        if (watchpoint < 0) {
            std::cerr << "no watchpoint: " << std::strerror(errno);
            std::_Exit(EXIT_FAILURE);
        }
        alarm(5); // What a wait for ever ends in.
        std::raise(SIGBUS);
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGBUS), "");
}

// Whatever stands where the draft is made is set aside when the handler is installed.
TEST_F(CrashHandlerTest, ADraftThatIsNotAPlainFileDoesNotStopTheReport)
{
    const auto draft = folder.path() / "crash.txt.part";
    const std::function<void()> standings[] = {
        [&] { std::filesystem::create_directory(draft); },
        [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("data.db", draft); },
        [&] { std::filesystem::create_hard_link(folder.path() / "data.db", draft); },
    };
    for (const auto& make : standings) {
        std::ofstream(folder.path() / "data.db") << "the save";
        make();
        const auto crash = [&] {
            const CrashHandler handler(documents, [](const ErrorEvent&) {});
            std::raise(SIGABRT);
        };
        EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
        const auto report = kept();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->errorMessage, "SIGABRT: Aborted");
        EXPECT_EQ(readFile(folder.path() / "data.db", 64), "the save");
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
    }
}

// On a full disk, or past the size that the process may write, there is no report rather than an empty one.
TEST_F(CrashHandlerTest, AReportThatCannotNameItsSignalIsNotKept)
{
    for (const rlim_t room : {0, 10}) {
        const auto crash = [&] {
            const CrashHandler handler(documents, [](const ErrorEvent&) {});
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{.rlim_cur = room, .rlim_max = RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::raise(SIGSEGV);
        };
        EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "") << room; // Nor is the console written.
        EXPECT_FALSE(kept()) << room;
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << room;
    }
}

// A launch that crashes before it takes the report that waits may not lose it: the first and the last are kept.
TEST_F(CrashHandlerTest, AReportThatWaitsIsKeptBesideTheNextAndBothAreTaken)
{
    for (const int signal : {SIGSEGV, SIGFPE, SIGABRT}) {
        const auto crash = [&] {
            const CrashHandler handler(documents, [](const ErrorEvent&) {});
            std::raise(signal);
        };
        EXPECT_EXIT(crash(), testing::KilledBySignal(signal), "");
    }
    const auto reports = takeKeptCrashes(documents);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].errorMessage, "SIGSEGV: Segmentation fault");
    EXPECT_EQ(reports[1].errorMessage, "SIGABRT: Aborted");
    EXPECT_THAT(reports[1].stackTrace, HasSubstr("TestBody"));
    EXPECT_TRUE(takeKeptCrashes(documents).empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The game writes at most as many frames as a report holds, each in its module, and within a size: anything else is
// set aside, once, with one line, and what is named is sent within a size whatever its frames tell.
TEST_F(CrashHandlerTest, AKeptReportIsTakenOnlyWithinTheBoundsOfWhatTheGameWrites)
{
    const CodeModule program = loadedModules().front();
    const auto frames = [&](std::size_t count, std::uintptr_t offset, bool sameIndex) {
        std::string text = "SIGSEGV: Segmentation fault\n";
        for (std::size_t k = 0; k < count; ++k)
            text +=
                fmt::format("#{} {}+0x{:x} (build id {})\n", sameIndex ? 0 : k, program.path, offset, program.buildId);
        return text;
    };
    const std::uintptr_t beyond = program.end - program.base + 16;
    struct Case {
        std::string text;
        bool taken;
        std::string_view named; ///< What the stack holds, when it is taken.
    };
    const Case cases[] = {
        {frames(64, beyond, false), true, "?"},
        {frames(65, beyond, false), false, ""},
        {frames(64, 0, true), true, "(older calls cut)\n"},
        {frames(64, 0, true) + std::string(64 << 10, 'x'), false, ""},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        std::ofstream(folder.path() / "crash.txt") << c.text;
        const auto reports = takeKeptCrashes(documents);
        ASSERT_EQ(reports.size(), c.taken ? 1 : 0);
        EXPECT_EQ(log.timesSaid((folder.path() / "crash.txt").string()), c.taken ? 0 : 1);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "crash.txt"));
        EXPECT_EQ(std::filesystem::exists(folder.path() / "crash.txt.old1"), !c.taken);
        if (c.taken) {
            EXPECT_THAT(reports[0].stackTrace, HasSubstr(c.named));
            EXPECT_THAT(reports[0].stackTrace, testing::Not(HasSubstr(" in vb::")));
            EXPECT_LE(reports[0].stackTrace.size(), 64 << 10);
        }
        std::filesystem::remove(folder.path() / "crash.txt.old1");
        EXPECT_TRUE(takeKeptCrashes(documents).empty());
    }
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
