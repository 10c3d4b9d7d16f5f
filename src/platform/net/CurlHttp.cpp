/*
 * Runs web requests side by side on libcurl's multi interface. A request becomes a transfer in a
 * list; each poll moves all of them on, reports progress, then takes out the finished ones and
 * answers their listeners. Nothing advances between polls, so the owner must keep calling.
 */
#include "platform/net/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace vb {

struct CurlHttp::Session {
    Session()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Session()
    {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

struct CurlHttp::Transfer {
    // Libcurl is given this object's address, so a transfer must never move; a list keeps its
    // elements in place, even when spliced.
    Transfer(CURLM* session, const Owner& owner, Listener call, const HttpLimits& limits, const HttpRequest& request)
        : multi(session), registration(owner), listener(std::move(call)), onProgress(request.onProgress),
          largestAnswer(limits.answerBytes)
    {
        constexpr long kMostRedirections = 4;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirections);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // A name look-up that hangs must not hold up the exit.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.formBody) {
            // The size goes first, because the copy takes that many bytes. A copy is needed as the
            // request is gone before the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.formBody->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.formBody->data());
        }
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer()
    {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    static std::size_t receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // Any return other than the count makes libcurl abort, and the result is then an error.
        // With a limit of 1000 and 900 bytes held, a block of 101 is refused.
        if (transfer.body.size() + count > transfer.largestAnswer)
            return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        return count;
    }

    void reportProgress()
    {
        if (!onProgress || !registration.isLive() || body.size() == reported)
            return;
        curl_off_t announced = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // An unknown length comes as -1 and turns into 0.
        const auto expected = static_cast<std::size_t>(std::max<curl_off_t>(announced, 0));
        // Only the first bytes find 0 here, and so announce the start before the amount.
        if (std::exchange(reported, body.size()) == 0)
            onProgress({.isStart = true, .expected = expected});
        onProgress({.received = reported, .expected = expected});
    }

    void answer(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (listener && registration.isLive())
            listener({.isError = result != CURLE_OK, .status = static_cast<int>(status), .body = std::move(body)});
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    Registration registration;
    Listener listener;
    std::function<void(const HttpProgress&)> onProgress;
    std::size_t largestAnswer;
    std::size_t reported = 0;
    std::string body;
};

CurlHttp::CurlHttp(HttpLimits limits) : m_limits(limits) {}

// Transfers die before the session, being declared after it, and so can still leave its multi
// handle.
CurlHttp::~CurlHttp() = default;

void CurlHttp::request(const Owner& owner, HttpRequest request, Listener listener)
{
    if (!m_session)
        m_session = std::make_unique<Session>();
    m_transfers.emplace_back(m_session->multi, owner, std::move(listener), m_limits, request);
}

void CurlHttp::poll()
{
    // With no transfers the session may not exist yet.
    if (m_transfers.empty())
        return;
    int remaining = 0;
    curl_multi_perform(m_session->multi, &remaining);
    for (Transfer& transfer : m_transfers)
        transfer.reportProgress();
    while (const CURLMsg* done = curl_multi_info_read(m_session->multi, &remaining)) {
        // Moved out before the answer, so that the listener may make new requests; the transfer is
        // destroyed at the end of the round, after the message has been read.
        std::list<Transfer> finished;
        finished.splice(finished.end(), m_transfers,
                        std::ranges::find(m_transfers, done->easy_handle, &Transfer::easy));
        finished.front().answer(done->data.result);
    }
}

void CurlHttp::flush(std::chrono::milliseconds patience)
{
    constexpr int kWaitMs = 10;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Polling also runs listeners, so requests that they make are waited for too, within the same
    // deadline.
    while (!m_transfers.empty() && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(m_session->multi, nullptr, 0, kWaitMs, nullptr);
        poll();
    }
}

} // namespace vb
