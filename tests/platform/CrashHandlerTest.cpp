#include "platform/CrashHandler.h"

#include "platform/Files.h"

#include <gmock/gmock.h>

#include <iostream>
#include <thread>

namespace vb {
namespace {

using testing::HasSubstr;

[[gnu::noinline]] void stumble()
{
    throw std::logic_error("tripped");
}

TEST(CrashHandler, ReportsTheErrorWithTheStackThatThrewIt)
{
    const TemporaryDirectory documents;
    const auto crash = [&] {
        const CrashHandler handler(documents.path(), [](const ErrorEvent& error) {
            std::cerr << "reported " << error.errorMessage << error.stackTrace;
        });
        std::thread(stumble).join(); // Out of reach of the test framework's own catch.
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(EXIT_FAILURE), "reported tripped.*stumble");
    EXPECT_FALSE(takeKeptCrash(documents.path()));
}

TEST(CrashHandler, PrintsTheStackOfAFatalSignalAndKeepsItsReportForOneLaterLaunch)
{
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        const std::string name = std::string("SIG") + sigabbrev_np(signal);
        const TemporaryDirectory documents;
        const auto crash = [&] {
            const CrashHandler handler(documents.path(), [](const ErrorEvent&) { std::cerr << "sent at once"; });
            std::raise(signal);
        };
        EXPECT_EXIT(crash(), testing::KilledBySignal(signal), "^" + name + ": .*TestBody") << name;

        const auto kept = takeKeptCrash(documents.path());
        ASSERT_TRUE(kept) << name;
        EXPECT_EQ(kept->errorMessage, name + ": " + sigdescr_np(signal));
        EXPECT_THAT(kept->stackTrace, HasSubstr("TestBody"));
        EXPECT_FALSE(takeKeptCrash(documents.path())) << name;
        EXPECT_TRUE(std::filesystem::is_empty(documents.path())) << name;
    }
}

} // namespace
} // namespace vb
