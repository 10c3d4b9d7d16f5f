#include "platform/headless/RecordingHttp.h"
#include "services/Services.h"
#include "support/SaveTest.h"

#include <fstream>

namespace vb {
namespace {

using testing::HasSubstr;

class SettingsTest : public test::SaveTest {
protected:
    Settings load(const std::string& json)
    {
        std::ofstream(documents() / "settings.json") << json;
        return Settings::load(folder);
    }
};

TEST_F(SettingsTest, ByDefaultNothingIsSentAnywhere)
{
    RecordingHttp http;
    GameService desktop;
    Services services(Settings::load(folder), http, desktop, launch().dataAccessor, log);
    services.serveur.action("LogError", {{"msg", "oops"}});
    services.audienceBeacon.appStarted();
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(services.settings.analyticsKey, "");
}

TEST_F(SettingsTest, EachValueGoesToItsService)
{
    const auto [server, socialPage, key, audience] = load(R"({
        "server": "https://s", "social_page": "https://f", "analytics_key": "k",
        "audience_endpoint": "http://e", "audience_account": "a",
        "audience_site": "s", "audience_application": "p", "audience_content": "c"})");
    EXPECT_THAT((std::array{server, socialPage, key, audience.endpoint, audience.account, audience.site,
                            audience.application, audience.content}),
                testing::ElementsAre("https://s", "https://f", "k", "http://e", "a", "s", "p", "c"));
}

TEST_F(SettingsTest, AMalformedFileIsRefusedInOneLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"server\"", "line 2"},
        {"[]", "object"},
        {R"({"sever": ""})", "\"sever\" is not a setting"},
        {R"({"analytics_key": 5})", "\"analytics_key\" must be a text"},
        {R"({"server": "file:///etc"})", "\"server\" must begin with http"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { load(mistake.first); },
                    testing::ThrowsMessage<SetupError>(
                        AllOf(HasSubstr("settings.json"), HasSubstr(mistake.second), Not(HasSubstr("\n")))));
}

TEST_F(SettingsTest, AFileFarTooLargeIsRefusedWithoutTakingItsSize)
{
    std::ofstream(documents() / "settings.json") << "{}";
    std::filesystem::resize_file(documents() / "settings.json", std::uintmax_t{64} << 30);
    EXPECT_THAT([&] { Settings::load(folder); },
                testing::ThrowsMessage<SetupError>(HasSubstr("settings.json: cannot be read: File too large")));
}

TEST_F(SettingsTest, WhereTheFileIsWrongIsToldWithoutQuotingIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"analytics_key\": \"s3cret\x01\"}", "line 2, column 25"},
        {"{\"analytics_key\": \"s3cret", "line 1, column 26"},
        {"{\"analytics_key\": s3cret}", "line 1, column 19"},
        {"{\"analytics_key\": \"s3cret\\q\"}", "line 1, column"},
        {"{\"audience_account\": 9s3cret}", "line 1, column"},
        {"{\"audience_account\": 73120e999}", "too large"},
    };
    for (const auto& [json, place] : cases)
        EXPECT_THAT([&] { load(json); },
                    testing::ThrowsMessage<SetupError>(AllOf(HasSubstr("settings.json: not JSON"), HasSubstr(place),
                                                             Not(HasSubstr("s3cret")), Not(HasSubstr("73120")))))
            << json;
}

} // namespace
} // namespace vb
