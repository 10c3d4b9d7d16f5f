#include "ecran/VersionCheck.h"

#include "autoplay/Menus.h"
#include "platform/net/CurlHttp.h"
#include "support/LocalServer.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* kNewer = R"(<main available_version="99.1"/>)";

TEST(Versions, AreComparedNumberByNumber)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.3", "1.2.1", true}, {"1.10", "1.2", true},   {"1.2.1", "1.2", true},  {"2", "1.9.9", true},
        {"1.2", "1.2", false},  {"1.2.0", "1.2", false}, {"1.2.1", "1.3", false}, {"", "1.0", false},
        {"soon", "1.0", false}, {"2.", "1.0", false},    {"2,1", "1.0", false},   {"99999999999", "1.0", false},
    };
    for (const auto& [candidate, installed, isNewer] : cases)
        EXPECT_EQ(isNewerVersion(candidate, installed), isNewer) << candidate << " against " << installed;
}

/// The game on its home screen, with its question to a real server still under way.
class VersionCheck : public testing::Test {
protected:
    void launch(const std::string& address)
    {
        std::ofstream(documents.path() / "settings.json") << fmt::format(R"({{"server": "{}"}})", address);
        auto client = std::make_unique<CurlHttp>();
        http = client.get();
        run.emplace(documents.path(), Device::tablet(), 1, std::move(client));
        run->game.kit.transition.toScreen(SceneId::IntroGame);
        run->platform.scenes.update();
    }

    void awaitAnswer()
    {
        http->flush(5s);
        run->frame();
    }

    bool showsAlert() const { return run->showsText(run->game.core.i18n.getString("new_version")); }

    test::LocalServer server;
    TemporaryDirectory documents;
    CurlHttp* http = nullptr;
    std::optional<HeadlessGame> run;
};

TEST_F(VersionCheck, ANewerVersionIsAnnouncedForEightSecondsAndAskedForOnceARun)
{
    server.setReply(kNewer);
    launch(server.address);
    awaitAnswer();
    for (const char* line : {"estimated size: 32", "progress: 32 of estimated: 32", "total bytes transferred: 32"})
        EXPECT_TRUE(run->backend.log().said(line)) << line;
    run->frames(235);
    EXPECT_TRUE(showsAlert());
    run->frames(10);
    EXPECT_FALSE(showsAlert());

    run->goTo(SceneId::IntroGame);
    awaitAnswer();
    EXPECT_FALSE(showsAlert());
    EXPECT_THAT(server.requests(), ElementsAre("GET /mobile/shop.xml "));
}

TEST_F(VersionCheck, NoOtherAnswerShowsAnAlert)
{
    std::string nested = R"(<main available_version="99.1">)";
    for (const char* tag : {"<a>", "</a>"})
        for (int depth = 0; depth < 60'000; ++depth)
            nested += tag;
    const std::pair<std::string, int> replies[] = {
        {R"(<main available_version="1.0"/>)", 200}, {kNewer, 404},     {"<main/>", 200},
        {R"(<html available_version="99"/>)", 200},  {"<not xml", 200}, {nested + "</main>", 200}};
    for (const auto& [body, status] : replies) {
        server.setReply(body, status);
        launch(server.address);
        awaitAnswer();
        EXPECT_TRUE(run->backend.log().said("Download complete")) << body;
        EXPECT_FALSE(showsAlert()) << body;
    }
    EXPECT_TRUE(run->backend.log().said("ERROR : shop.xml:1: elements nested deeper than 64"));

    const std::string closedAddress = test::LocalServer().address;
    launch(closedAddress);
    awaitAnswer();
    EXPECT_TRUE(run->backend.log().said("Network error"));
    EXPECT_FALSE(showsAlert());
}

TEST_F(VersionCheck, TheAddressIsPrintedWithoutItsCredentials)
{
    server.setReply(kNewer);
    const std::string hostAndPort = server.address.substr(std::string_view("http://").size());
    launch("http://player:secret@" + hostAndPort);
    awaitAnswer();
    EXPECT_TRUE(run->backend.log().said("TRYING TO LOAD SHOP XML : http://***@" + hostAndPort + "/mobile/shop.xml"));
    EXPECT_FALSE(run->backend.log().said("secret"));
    EXPECT_THAT(server.requests(), ElementsAre("GET /mobile/shop.xml "));

    launch("http://player:se/cr#et@" + hostAndPort);
    awaitAnswer();
    EXPECT_TRUE(run->backend.log().said("TRYING TO LOAD SHOP XML : (an address that cannot be read)"));
    EXPECT_FALSE(run->backend.log().said("se/cr") || run->backend.log().said("cr#et"));

    const std::pair<const char*, const char*> addresses[] = {
        {"https://a.test:8080/x", "https://a.test:8080/x"},
        {"https://me@a.test/x", "https://***@a.test/x"},
        {"http://a.test/mail@home", "http://a.test/mail@home"},
        {"http://me:pa%2Fs%23s%40@a.test/x", "http://***@a.test/x"},
        // A raw "/", "#" or "@" ends the host, or breaks it: such an address reaches no one.
        {"http://me:p@ss@a.test?to=b@c", "(an address that cannot be read)"},
        {"http://me:pa/ss@a.test/x", "(an address that cannot be read)"},
        {"http://me:pa#ss@a.test/x", "(an address that cannot be read)"},
    };
    for (const auto& [address, printed] : addresses)
        EXPECT_EQ(withCredentialsMasked(address), printed);
}

TEST_F(VersionCheck, AnAnswerThatComesWhileTheHomeScreenSlidesAwayIsDropped)
{
    server.setReply(kNewer);
    launch(server.address);
    // Time passes without whole frames, which would let the answer in.
    run->backend.clock().advance(1000);
    run->platform.tweens.update();
    run->game.kit.transition.toScreen(SceneId::LevelSelect);
    run->platform.scenes.update();
    int ticks = 0;
    run->game.core.scheduler.add(*run->platform.scenes.current(), [&] { ++ticks; });

    awaitAnswer();
    run->frames(2);
    EXPECT_THAT(server.requests(), testing::SizeIs(1));
    EXPECT_FALSE(showsAlert());
    EXPECT_GT(ticks, 0) << "the map's clock was reset";
}

} // namespace
} // namespace vb
