#pragma once

#include "platform/data/Json.h"
#include "platform/net/Http.h"

namespace vb {

class Log;

/// Sends named actions to the game's web server, and makes sense of its replies.
class Serveur {
public:
    using Params = std::map<std::string, std::string>;
    using SuccessListener = std::function<void()>;
    using ErrorListener = std::function<void(const std::string& message, const std::string& detail)>;

    Serveur(std::string domain, Http& http, Log& log);

    /// Escapes what the server expects escaped; line breaks, quotes and bytes above 127 go as they are.
    static std::string urlEncode(std::string_view text);

    /// The server's base address; empty when there is no server, and nothing must then be sent.
    const std::string& domain() const { return m_domain; }
    /// The requests under way.
    int nbTransfert() const { return m_nbTransfert; }
    /// The results of all successful replies, later ones over earlier ones.
    const Json::Object& data() const { return m_data; }

    /// Both return at once, and do nothing without a server. The listeners end with `owner`.
    void action(const std::string& name, Params params);
    void action(const std::string& name, Params params, const Owner& owner, SuccessListener onSuccess,
                ErrorListener onError);

    /// Hears of every failed action, ahead of the action's own listener.
    ErrorListener errorHandler;

private:
    struct Call;

    void onAnswer(const Call& call, const HttpResponse& response);
    void onReply(const Call& call, const Json& reply, int status);
    void doError(const Call& call, const std::string& message, const std::string& moreDetail = "");

    std::string m_domain;
    Http& m_http;
    Log& m_log;
    int m_nbTransfert = 0;
    Json::Object m_data;
    Owner m_requests;
};

} // namespace vb
