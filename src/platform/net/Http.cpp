#include "platform/net/Http.h"

namespace vb {

std::string withCredentialsMasked(std::string_view url)
{
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos)
        return std::string(url);
    const auto hostStart = scheme + 3;
    const auto authorityEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    const auto userEnd = url.rfind('@', authorityEnd - 1);
    if (userEnd == std::string_view::npos || userEnd < hostStart)
        return std::string(url);
    return std::string(url.substr(0, hostStart)) + "***" + std::string(url.substr(userEnd));
}

} // namespace vb
