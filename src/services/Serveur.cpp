/*
 * Sends an action's parameters as a form and sorts the answer into success or failure. action
 * builds the body and a Call that travels with the request; onAnswer turns away failed calls and
 * unreadable bodies, onReply judges the parsed object, and failures end in doError. Successful
 * results gather in m_data, and an action's listeners run only while their owner lives.
 */
#include "services/Serveur.h"

#include "platform/Log.h"

#include <fmt/core.h>

namespace vb {
namespace {

constexpr std::string_view kEscaped = "%;?/:&=+$, <>~";

/// The start of a reply, enough to tell one kind of failure from another; the reply itself may be of any size.
std::string beginningOf(std::string_view reply)
{
    constexpr std::size_t kLongest = 160;
    const auto isInCharacter = [&](std::size_t at) { return at < reply.size() && (reply[at] & 0xc0) == 0x80; };
    // Cuts at the first line break or at 160 bytes, then steps back off UTF-8 continuation bytes:
    // a two-byte character at 159 and 160 moves the cut to 159.
    std::size_t end = std::min({reply.find('\n'), reply.size(), kLongest});
    while (end > 0 && isInCharacter(end))
        --end;
    return std::string(reply.substr(0, end)) + (end < reply.size() ? "..." : "");
}

std::string formBody(const Serveur::Params& params)
{
    std::string body;
    for (const auto& [name, value] : params)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", name, Serveur::urlEncode(value));
    return body;
}

} // namespace

struct Serveur::Call {
    std::string detail;
    Registration caller;
    SuccessListener onSuccess;
    ErrorListener onError;
};

Serveur::Serveur(std::string domain, Http& http, Log& log) : m_domain(std::move(domain)), m_http(http), m_log(log) {}

std::string Serveur::urlEncode(std::string_view text)
{
    std::string encoded;
    for (const char character : text) {
        // '%' is itself in kEscaped, so that a literal one cannot be taken for an escape: "50% a"
        // gives "50%25%20a".
        if (kEscaped.find(character) == std::string_view::npos)
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", static_cast<int>(character));
    }
    return encoded;
}

void Serveur::action(const std::string& name, Params params)
{
    action(name, std::move(params), m_requests, {}, {});
}

void Serveur::action(const std::string& name, Params params, const Owner& owner, SuccessListener onSuccess,
                     ErrorListener onError)
{
    if (m_domain.empty())
        return;
    // Must precede formBody to be sent, and replaces any "charset" that the caller gave.
    params["charset"] = "iso";
    const std::string url = m_domain + "/json/mobile/" + name;
    const std::string body = formBody(params);
    const Call call{url + " DATA:" + body, Registration(owner), std::move(onSuccess), std::move(onError)};
    ++m_nbTransfert;
    // The request hangs on m_requests rather than on owner: when the caller has gone, the answer
    // still lowers the count and stores its results, and only the listeners are skipped.
    m_http.request(m_requests, {url, body}, [this, call](const HttpResponse& response) { onAnswer(call, response); });
}

void Serveur::onAnswer(const Call& call, const HttpResponse& response)
{
    --m_nbTransfert;
    if (response.isError)
        return doError(call, "failed call");

    Json reply;
    try {
        reply = Json::parse(response.body);
        // Thrown inside the try so that valid JSON of another kind, such as a list, is reported
        // like text that cannot be parsed.
        if (!reply.isObject())
            throw JsonError("an object was expected");
    } catch (const JsonError& error) {
        return doError(call, "cannot parse json",
                       fmt::format(" err {} json {}", error.what(), beginningOf(response.body)));
    }
    onReply(call, reply, response.status);
}

void Serveur::onReply(const Call& call, const Json& reply, int status)
{
    if (reply["success"].isNumber() && reply["success"].number() == 1) {
        // Stored before onSuccess runs, so that the listener finds the new results in data().
        if (reply["result"].isObject())
            for (const auto& [name, value] : reply["result"].object())
                m_data.insert_or_assign(name, value);
        if (call.onSuccess && call.caller.isLive())
            call.onSuccess();
    } else if (reply["error"].isText()) {
        doError(call, reply["error"].text(), " err: " + reply["error"].text());
    } else {
        m_log.print(fmt::format("server fail, status {}: {}", status, beginningOf(reply.dump())));
        doError(call, "server fail");
    }
}

void Serveur::doError(const Call& call, const std::string& message, const std::string& moreDetail)
{
    m_log.print("doerr");
    const std::string detail = call.detail + moreDetail;
    if (errorHandler)
        errorHandler(message, detail);
    // Liveness is tested only now, as errorHandler may have ended the caller.
    if (call.onError && call.caller.isLive())
        call.onError(message, detail);
}

} // namespace vb
