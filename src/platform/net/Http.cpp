#include "platform/net/Http.h"

#include <curl/curl.h>

#include <memory>

namespace vb {
namespace {

/// Where the secrets of an address that cannot be read would be, no one can say.
constexpr const char* kUnreadable = "(an address that cannot be read)";

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

bool hasPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    const bool has = curl_url_get(url, part, &text, 0) == CURLUE_OK;
    curl_free(text);
    return has;
}

} // namespace

// Read as the transfer reads it, so that what it would send as a user or a password is what gets hidden.
std::string withCredentialsMasked(std::string_view address)
{
    const Url url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
        return kUnreadable;
    if (!hasPart(url.get(), CURLUPART_USER) && !hasPart(url.get(), CURLUPART_PASSWORD))
        return std::string(address);
    char* masked = nullptr;
    if (curl_url_set(url.get(), CURLUPART_USER, "***", 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &masked, 0) != CURLUE_OK)
        return kUnreadable;
    std::string text(masked);
    curl_free(masked);
    return text;
}

} // namespace vb
