/*
 * Sends real HTTP requests to a server inside the test process, and checks both the text that
 * arrives and what becomes of each reply. A request only starts when it is made; its callbacks
 * have run once finish has flushed the transfers. The act helper does both and returns what the
 * callbacks said, so an empty string means that neither was called.
 */
#include "platform/Log.h"
#include "platform/net/CurlHttp.h"
#include "services/AudienceBeacon.h"
#include "services/Serveur.h"
#include "support/LocalServer.h"

#include <gmock/gmock.h>

namespace vb {
namespace {

using namespace std::chrono_literals;
using test::LocalServer;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Kept small so that a silent server and an overlong answer fail quickly.
constexpr HttpLimits kLimits{.time = 2s, .answerBytes = 1000};

class WebTest : public testing::Test {
protected:
    // Twice the limit of one request, so that one that times out has still been reported when this
    // returns.
    void finish() { http.flush(2 * kLimits.time); }

    /// Gives "ok", or the error's message and detail.
    std::string act(Serveur& client)
    {
        std::string outcome;
        client.action(
            "Save", {}, caller, [&] { outcome += "ok"; },
            [&](const std::string& message, const std::string& detail) { outcome += message + '|' + detail; });
        EXPECT_EQ(client.nbTransfert(), 1);
        // The callbacks write to a local variable, so they must have run before this function
        // returns.
        finish();
        EXPECT_EQ(client.nbTransfert(), 0);
        return outcome;
    }

    std::string actWithReply(std::optional<std::string> reply)
    {
        server.setReply(std::move(reply));
        return act(serveur);
    }

    // Comes first, as the client takes its address, and so outlives the client and the transfers.
    LocalServer server;
    RecordingLog log;
    CurlHttp http{kLimits};
    Serveur serveur{server.address, http, log};
    Owner caller;
};

TEST_F(WebTest, AnErrorReportArrivesAsAForm)
{
    serveur.action("LogError", {{"msg", "%;?/:&=+$, <>~\r\n\"é\"#"}});
    finish();
    // A space becomes %20 and not a plus, while the line break, the quotes, the accented letter
    // and the # go through unescaped.
    EXPECT_THAT(server.requests(), ElementsAre("POST /json/mobile/LogError charset=iso&msg="
                                               "%25%3B%3F%2F%3A%26%3D%2B%24%2C%20%3C%3E%7E\r\n\"é\"#"));
}

TEST_F(WebTest, PingsCarryTheAccountAndTheAction)
{
    AudienceBeacon beacon({server.address + "/p", "12", "site", "34", "34.vb.content"}, http);
    beacon.appStarted();
    beacon.levelStarted({1, 14});
    beacon.levelCompleted({2, 3});
    finish();
    const std::string ping = "GET /p?c1=2&c2=12&ns_site=site&application_id=34&content1=game&content2=socialmedia"
                             "&class1=convergent.childrenyouth.french&class2=application&name=34.vb.content"
                             "&ns_type=hidden&useraction=";
    // The pings may arrive in any order. Each ends in a space because the server notes the body
    // after the target, and a GET has none.
    EXPECT_THAT(server.requests(), testing::UnorderedElementsAre(ping + "app.start ", ping + "level1-14.start ",
                                                                 ping + "level2-3.complete "));
}

TEST_F(WebTest, ResultsAccumulateWithoutTouchingTheCountOfRequests)
{
    EXPECT_EQ(actWithReply(R"({"success": 1, "result": {"a": "old", "b": "kept"}})"), "ok");
    EXPECT_EQ(actWithReply(R"({"success": 1, "result": {"a": "new", "nbTransfert": 40}})"), "ok");
    // A refused answer must leave the data alone: "a" stays "new". The nbTransfert in the answer
    // before is mere data, and act would notice if it changed the count.
    actWithReply(R"({"success": 0, "result": {"a": "refused"}})");
    EXPECT_EQ(serveur.data().at("a").text(), "new");
    EXPECT_EQ(serveur.data().at("b").text(), "kept");
}

TEST_F(WebTest, EachBadAnswerEndsInItsOwnError)
{
    const std::string detail = '|' + server.address + "/json/mobile/Save DATA:charset=iso";
    EXPECT_EQ(actWithReply(R"({"success": 0, "error": "busy"})"), "busy" + detail + " err: busy");
    // Success must be the number 1, not the text, and an error that is no text gives way to the
    // general message.
    EXPECT_EQ(actWithReply(R"({"success": "1", "error": 5})"), "server fail" + detail);
    EXPECT_TRUE(log.said(R"("success":"1")"));
    for (const std::string junk : {"<html>", "[1]", ""})
        EXPECT_THAT(actWithReply(junk),
                    AllOf(HasSubstr("cannot parse json" + detail + " err "), EndsWith(" json " + junk)));
    // One byte over the limit, 1001 against 1000, fails the call before any parsing.
    EXPECT_EQ(actWithReply(std::string(kLimits.answerBytes + 1, ' ')), "failed call" + detail);
    EXPECT_EQ(actWithReply(std::nullopt), "failed call" + detail);

    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // when the request is made.
    Serveur refused(LocalServer().address, http, log);
    EXPECT_THAT(act(refused), testing::StartsWith("failed call|"));
}

TEST_F(WebTest, ACallerThatHasGoneIsNotCalledBackButTheErrorHandlerIs)
{
    std::vector<std::string> heard;
    serveur.errorHandler = [&](const std::string& message, const std::string&) { heard.push_back(message); };
    caller.retire();
    EXPECT_EQ(actWithReply(R"({"success": 1})"), "");
    EXPECT_EQ(actWithReply("{}"), "");
    // Only the second answer failed, and its error is heard although the caller has retired.
    EXPECT_THAT(heard, ElementsAre("server fail"));
}

TEST_F(WebTest, AFailedReplyIsToldByItsBeginningAlone)
{
    // Long enough to need cutting, yet under the limit of 1000 bytes, so the answers are read and
    // not dropped for their size.
    const std::string padding(900, 'x');
    server.setReply(R"({"success": 0, "padding": ")" + padding + "\"}", 503);
    act(serveur);
    const auto printed =
        std::ranges::find_if(log.lines, [](const std::string& line) { return line.starts_with("server fail"); });
    ASSERT_NE(printed, log.lines.end());
    // The line shows the parsed answer written out anew: the spaces are gone and padding comes
    // before success.
    EXPECT_THAT(*printed, testing::StartsWith("server fail, status 503: {\"padding\":\"xxx"));
    EXPECT_THAT(*printed, EndsWith("xxx..."));
    EXPECT_LT(printed->size(), 200);

    // Setting a reply without a status also brings the status back to 200.
    const std::string notJson = actWithReply("<html>" + padding);
    EXPECT_THAT(notJson, AllOf(HasSubstr(" json <html>xxx"), EndsWith("xxx...")));
    EXPECT_LT(notJson.size(), padding.size() / 2);
}

} // namespace
} // namespace vb
