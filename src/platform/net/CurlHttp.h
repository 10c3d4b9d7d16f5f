#pragma once

#include "platform/net/Http.h"

#include <chrono>
#include <list>

namespace vb {

struct HttpLimits {
    std::chrono::milliseconds time{10'000};
    std::size_t answerBytes = 1 << 20;
};

/// Real requests through libcurl's multi interface. It speaks only http and https, and verifies certificates.
class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    void request(const Owner& owner, HttpRequest request, Listener listener = {}) override;
    void poll() override;

    /// Waits for the requests under way, at most for `patience`: a crash report has no later frame to go out in.
    void flush(std::chrono::milliseconds patience);

private:
    struct Session;
    struct Transfer;

    HttpLimits m_limits;
    std::unique_ptr<Session> m_session; ///< Opened by the first request; most runs make none.
    std::list<Transfer> m_transfers;
};

} // namespace vb
