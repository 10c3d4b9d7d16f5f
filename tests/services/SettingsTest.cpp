/*
 * Puts a settings.json in the documents folder, loads it, and checks that good values come through
 * and that a bad file is passed over. The tests differ in how the file is made and in the reason
 * they expect; what must hold for every unusable file is checked in one place, expectUnused. Tests
 * that plant something other than text call Settings::load directly, since the load helper would
 * write over it.
 */
#include "platform/headless/RecordingHttp.h"
#include "services/Services.h"
#include "support/SaveTest.h"

#include <sys/stat.h>

#include <fstream>

namespace vb {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SettingsTest : public test::SaveTest {
protected:
    Settings load(const std::string& json)
    {
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before it is read.
        std::ofstream(file) << json;
        return Settings::load(folder, log);
    }

    std::vector<std::string> linesOnTheFile() const
    {
        std::vector<std::string> lines;
        std::ranges::copy_if(log.lines, std::back_inserter(lines),
                             [](const std::string& line) { return line.find("settings.json") != std::string::npos; });
        return lines;
    }

    /// The one answer to a file that cannot be used, whatever the reason: it stays as it is, one line that quotes
    /// none of it tells why, and the game goes on as if there were none.
    void expectUnused(const Settings& settings, std::string_view reason)
    {
        EXPECT_TRUE(settings.server.empty() && settings.analyticsKey.empty() && settings.audience.endpoint.empty());
        // A list of one matcher also demands that there be exactly one line. The two unwanted
        // texts are the values that the last test hides in its files.
        EXPECT_THAT(linesOnTheFile(), testing::ElementsAre(AllOf(HasSubstr(file.string() + ": "), HasSubstr(reason),
                                                                 HasSubstr("goes on without it"), Not(HasSubstr("\n")),
                                                                 Not(HasSubstr("s3cret")), Not(HasSubstr("73120")))));
        // symlink_status looks at the name itself, so a link that leads nowhere still counts as
        // there.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(documents() / "settings.json.old1")));
        // Callers loop over several cases, and each must start without the line of the one before.
        log.lines.clear();
    }

    const fs::path file = documents() / "settings.json";
};

TEST_F(SettingsTest, ByDefaultNothingIsSentAnywhere)
{
    RecordingHttp http;
    GameService desktop;
    Services services(Settings::load(folder, log), http, desktop, launch().dataAccessor, log);
    // An error report and a ping are the two things that would go out if the settings held an
    // address.
    services.serveur.action("LogError", {{"msg", "oops"}});
    services.audienceBeacon.appStarted();
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(services.settings.analyticsKey, "");
}

TEST_F(SettingsTest, EachValueGoesToItsService)
{
    // The names bind to the members of Settings by position, so adding or moving a member there
    // means changing this line too.
    const auto [server, socialPage, key, audience] = load(R"({
        "server": "https://s", "social_page": "https://f", "analytics_key": "k",
        "audience_endpoint": "http://e", "audience_account": "a",
        "audience_site": "s", "audience_application": "p", "audience_content": "c"})");
    // All eight values differ, so two that were swapped would show.
    EXPECT_THAT((std::array{server, socialPage, key, audience.endpoint, audience.account, audience.site,
                            audience.application, audience.content}),
                testing::ElementsAre("https://s", "https://f", "k", "http://e", "a", "s", "p", "c"));
}

TEST_F(SettingsTest, AMalformedFileIsToldOfInOneLineAndNotUsed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"server\"", "line 2"},
        {"[]", "object"},
        {R"({"sever": ""})", "\"sever\" is not a setting"},
        {R"({"analytics_key": 5})", "\"analytics_key\" must be a text"},
        {R"({"server": "file:///etc"})", "\"server\" must begin with http"},
    };
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(json);
        expectUnused(load(json), reason);
    }
}

/// Dotfile managers keep the file as a link to their own copy, and a snapshot of the folder made with hard links
/// gives it a second name: neither is written through or sent, so either is read as it is.
TEST_F(SettingsTest, ThePlayersOwnLinkOrSecondNameIsReadAsItIs)
{
    const TemporaryDirectory dotfiles;
    const fs::path own = dotfiles.path() / "settings.json";
    std::ofstream(own) << R"({"server": "https://s"})";
    const std::function<void()> links[] = {[&] { fs::create_symlink(own, file); },
                                           [&] { fs::create_hard_link(own, file); }};
    for (const auto& link : links) {
        fs::remove(file);
        link();
        EXPECT_EQ(Settings::load(folder, log).server, "https://s");
        EXPECT_TRUE(linesOnTheFile().empty());
        // Still one and the same file: loading has not put a copy in place of the link.
        EXPECT_TRUE(fs::equivalent(file, own));
    }
}

/// Nothing is waited on, nor held in memory beyond the cap, and nothing is renamed: the file is the player's.
TEST_F(SettingsTest, AFileThatIsTooLargeUnreadableOrNoPlainOneIsAnsweredAsAMalformedOne)
{
    const TemporaryDirectory elsewhere;
    const fs::path fifo = elsewhere.path() / "fifo";
    // Opening a FIFO to read normally blocks until someone writes to it, so a loader that simply
    // opened the file would hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = elsewhere.path() / "huge";
    std::ofstream(huge) << "{}";
    // Sets a length of 64 GiB without writing it, so that the file is mostly a hole and takes next
    // to no disk space.
    fs::resize_file(huge, std::uintmax_t{64} << 30);
    // A link is judged by what it leads to: the FIFO gives the same reason whether it bears the
    // name itself or is linked to, and /dev/zero is refused as a device, though reading it would
    // never end.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { fs::create_hard_link(huge, file); }, "File too large"},
        {[&] { fs::create_symlink(huge, file); }, "File too large"},
        {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "a FIFO, not a plain file"},
        {[&] { fs::create_symlink(fifo, file); }, "a FIFO, not a plain file"},
        {[&] { fs::create_directory(file); }, "a folder, not a plain file"},
        {[&] { fs::create_symlink("/dev/zero", file); }, "a device, not a plain file"},
        {[&] { fs::create_symlink("nowhere", file); }, "No such file"},
        {[&] { fs::create_symlink("/proc/self/mem", file); }, "Input/output error"}, // Unreadable, even to root.
    };
    for (const auto& [plant, reason] : cases) {
        SCOPED_TRACE(reason);
        // Takes away a folder as well as a file, and removes a link without touching its target,
        // so the huge file and the FIFO serve again.
        fs::remove_all(file);
        plant();
        expectUnused(Settings::load(folder, log), reason);
    }
}

TEST_F(SettingsTest, WhereTheFileIsWrongIsToldWithoutQuotingIt)
{
    // Columns count from 1. In the first text the quote opens at column 18, the secret fills 19 to
    // 24 and the control character stands at 25. In the second, the secret ends at 25 and the
    // missing quote is noticed at 26. The last number is beyond the range of a double.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"analytics_key\": \"s3cret\x01\"}", "line 2, column 25"},
        {"{\"analytics_key\": \"s3cret", "line 1, column 26"},
        {"{\"analytics_key\": s3cret}", "line 1, column 19"},
        {"{\"analytics_key\": \"s3cret\\q\"}", "line 1, column"},
        {"{\"audience_account\": 9s3cret}", "line 1, column"},
        {"{\"audience_account\": 73120e999}", "too large"},
    };
    for (const auto& [json, place] : cases) {
        SCOPED_TRACE(json);
        expectUnused(load(json), place);
    }
}

} // namespace
} // namespace vb
