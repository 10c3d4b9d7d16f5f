#pragma once

#include "platform/Lifetime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

struct HttpProgress {
    bool isStart = false;
    std::size_t received = 0; ///< Bytes.
    std::size_t expected = 0; ///< 0 when the server does not say.
};

struct HttpRequest {
    std::string url;
    std::optional<std::string> formBody;                 ///< With one the request is a POST, without one a GET.
    std::function<void(const HttpProgress&)> onProgress; ///< Hears of the answer as it comes in, ahead of the listener.
};

struct HttpResponse {
    bool isError = false; ///< No whole answer came: refused, too slow, too large.
    int status = 0;
    std::string body;
};

/// The address with any user name and password in it replaced by "***", for printing; an address that cannot be read
/// as a web address is not printed at all.
std::string withCredentialsMasked(std::string_view url);

/// Web requests that never hold up a frame: answers are delivered by `poll`, on the game's one thread.
class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// The request is carried through even when its owner dies, but the listener, which may be empty, is then dropped.
    virtual void request(const Owner& owner, HttpRequest request, Listener listener = {}) = 0;

    virtual void poll() = 0;
};

} // namespace vb
