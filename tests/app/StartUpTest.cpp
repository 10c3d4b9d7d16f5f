/*
 * Launches the game through HeadlessGame and checks what a launch sends, logs and survives. A test
 * fills a temporary documents folder, builds the game on it, starts it, then reads the recorded
 * requests and analytics.jsonl. The folder is the state that one launch leaves to the next, so
 * tests of a second launch keep the folder and rebuild the game. Settings and leftover reports
 * have to be in place before the game is built. The first test covers the command line alone.
 */
#include "app/Options.h"
#include "autoplay/HeadlessGame.h"
#include "platform/CrashHandler.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

namespace vb {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

// The program's name and a data folder go in front, so even parse({}) hands over three entries and
// a valid pointer.
std::optional<Options> parse(std::vector<const char*> arguments, std::ostream& out = std::cout)
{
    arguments.insert(arguments.begin(), {"vaskbimbles", "--data-dir", "here"});
    return Options::parse(static_cast<int>(arguments.size()), arguments.data(), out);
}

TEST(Options, ChooseTheDeviceAndRefuseScreensThatTheBackgroundsDoNotCover)
{
    EXPECT_EQ(parse({})->device.model, "iPad");
    EXPECT_EQ(parse({"--device", "phone"})->device.contentSize, (Size{1280, 720}));
    for (const char* size : {"480x360", "1366x768", "4096x2304"})
        EXPECT_NO_THROW(parse({"--size", size})) << size;
    // 400x300 has the 4:3 shape of the accepted 480x360, so its size is what is refused.
    // 4100x3000, at 1.37, lies between the accepted shapes of 1.33 and 1.78 and is too large.
    // 1000x1000 and 2560x1080 fall outside those shapes, and the rest do not read as two positive
    // numbers.
    for (const char* size : {"400x300", "4100x3000", "1000x1000", "2560x1080", "800x0", "big", "800x600x2"})
        EXPECT_THROW(parse({"--size", size}), SetupError) << size;
    EXPECT_THROW(parse({"--device", "watch"}), SetupError);

    std::ostringstream out;
    EXPECT_FALSE(parse({"--version"}, out));
    EXPECT_THAT(out.str(), HasSubstr("The VaskBimbles 1."));
}

TEST(StartUp, ShowsTheIntroOnceAndSendsNothingByDefault)
{
    const TemporaryDirectory documents;
    // Both rounds share the folder, and the first game is destroyed before the second is built, so
    // the second round is a later launch and opens on IntroGame.
    for (const SceneId first : {SceneId::Intro, SceneId::IntroGame}) {
        HeadlessGame run(documents.path());
        run.game.start();
        EXPECT_TRUE(run.runUntil([&] { return run.isAt(first); }, 30));
        run.frames(30);
        EXPECT_THAT(run.backend.recordedHttp.requests, testing::IsEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(documents.path() / "analytics.jsonl"));
}

TEST(StartUp, ReportsTheLaunchAndACrashToTheServicesThatAreSet)
{
    const TemporaryDirectory documents;
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the game is built.
    std::ofstream(documents.path() / "settings.json")
        << R"({"server": "http://game.test", "analytics_key": "k", "audience_endpoint": "http://audience.test"})";
    HeadlessGame run(documents.path());
    run.game.start();
    run.platform.events.unhandledError.trigger({"oops", "stack"});

    const auto& requests = run.backend.recordedHttp.requests;
    // Asserted rather than expected, since the lines below index the list.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_THAT(requests[0].url, testing::EndsWith("useraction=app.start"));
    EXPECT_EQ(requests[1].url, "http://game.test/json/mobile/LogError");
    EXPECT_THAT(*requests[1].formBody, HasSubstr("msg=oops\r\nstack"));
    EXPECT_THAT(*readFile(documents.path() / "analytics.jsonl", kLargestContentFile),
                testing::ContainsRegex("startApp.*crash.*oops"));
}

// A launch that crashed before it could send the report that waited kept it beside its own: both are sent.
TEST(StartUp, SendsTheReportsThatFatalSignalsKeptAtTheNextLaunchOnce)
{
    const TemporaryDirectory documents;
    std::ofstream(documents.path() / "settings.json") << R"({"server": "http://game.test", "analytics_key": "k"})";
    for (const int signal : {SIGSEGV, SIGABRT}) {
        // EXPECT_EXIT runs this in a child process, so the signal kills the child and the test
        // goes on. No game starts between the two signals, so the second crash finds the first
        // report still waiting.
        const auto die = [&] {
            RecordingLog log;
            const CrashHandler handler(DocumentsFolder(documents.path(), log), [](const ErrorEvent&) {});
            std::raise(signal);
        };
        // The last argument is a pattern for the child's standard error, where the signal's short
        // name, such as SEGV, has to appear.
        EXPECT_EXIT(die(), testing::KilledBySignal(signal), sigabbrev_np(signal));
    }

    // The first launch sends both reports, the older one first. The second sends none, which shows
    // that a report is dropped once sent.
    for (const std::size_t reports : {2, 0}) {
        HeadlessGame run(documents.path());
        run.game.start();
        std::vector<std::string> sent;
        for (const HttpRequest& request : run.backend.recordedHttp.requests)
            if (request.url == "http://game.test/json/mobile/LogError")
                sent.push_back(*request.formBody);
        ASSERT_THAT(sent, testing::SizeIs(reports));
        if (reports) {
            EXPECT_THAT(sent[0], HasSubstr("msg=SIGSEGV%3A%20Segmentation%20fault\r\n"));
            EXPECT_THAT(sent[1], HasSubstr("msg=SIGABRT%3A%20Aborted\r\n"));
            EXPECT_THAT(sent[1], HasSubstr("TestBody"));
        }
    }
    const auto analytics = readFile(documents.path() / "analytics.jsonl", kLargestContentFile);
    EXPECT_THAT(*analytics, testing::ContainsRegex("startApp.*crash.*SIGSEGV.*crash.*SIGABRT"));
    // The pattern above would also match a crash that was logged twice, so the entries of both
    // launches are counted.
    std::size_t logged = 0;
    for (auto at = analytics->find("\"crash\""); at != analytics->npos; at = analytics->find("\"crash\"", at + 1))
        ++logged;
    EXPECT_EQ(logged, 2);
}

// Anything may stand under the names of the reports: the launch neither waits on it nor sends what it leads to.
TEST(StartUp, NeitherWaitsOnNorSendsWhatStandsInPlaceOfItsReports)
{
    namespace fs = std::filesystem;
    const TemporaryDirectory elsewhere;
    const auto stranger = elsewhere.path() / "stranger.txt";
    // The text has the form of a kept report with the secret in its first line and after it, so a
    // launch that followed the link would give itself away in either part.
    std::ofstream(stranger) << "SIGSEGV: secret\nsecret";
    // Opening a pipe that has no writer blocks, which would hang the launch. The lambdas return
    // void because ASSERT_EQ leaves its function with a plain return.
    const std::function<void(const fs::path&)> kinds[] = {
        [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
        [&](const fs::path& at) { fs::create_symlink(stranger, at); },
    };
    for (const char* name : {"crash.txt", "analytics.jsonl"})
        for (const auto& make : kinds) {
            const TemporaryDirectory documents;
            std::ofstream(documents.path() / "settings.json")
                << R"({"server": "http://game.test", "analytics_key": "k"})";
            make(documents.path() / name);
            HeadlessGame run(documents.path());
            run.game.start();
            EXPECT_TRUE(run.runUntil([&] { return run.isAt(SceneId::Intro); }, 30)) << name;

            for (const HttpRequest& request : run.backend.recordedHttp.requests)
                EXPECT_THAT(request.url + request.formBody.value_or(""), Not(HasSubstr("secret"))) << name;
            EXPECT_THAT(readFile(documents.path() / "analytics.jsonl", kLargestContentFile),
                        Optional(AllOf(HasSubstr("startApp"), Not(HasSubstr("secret")))))
                << name;
            EXPECT_THAT(run.backend.log().lines,
                        AllOf(Contains(HasSubstr("set aside")), Each(Not(HasSubstr("secret")))));
            // Nothing was appended through the link, and its target did not go with it.
            EXPECT_EQ(readFile(stranger, 64), "SIGSEGV: secret\nsecret");
        }
}

} // namespace
} // namespace vb
