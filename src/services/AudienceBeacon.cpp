/*
 * Turns a game event into one web request whose query carries the audience settings and the
 * action's name; without an endpoint it sends nothing.
 */
#include "services/AudienceBeacon.h"

#include "platform/net/Http.h"

#include <fmt/core.h>

namespace vb {

void AudienceBeacon::send(std::string_view action)
{
    if (m_settings.endpoint.empty())
        return;
    const std::pair<std::string_view, std::string_view> query[] = {
        {"c1", "2"},
        {"c2", m_settings.account},
        {"ns_site", m_settings.site},
        {"application_id", m_settings.application},
        {"content1", "game"},
        {"content2", "socialmedia"},
        {"class1", "convergent.childrenyouth.french"},
        {"class2", "application"},
        {"name", m_settings.content},
        {"ns_type", "hidden"},
        {"useraction", action},
    };
    std::string url = m_settings.endpoint;
    // The growing url is searched anew for each pair: a bare endpoint gets "?c1=2" and then
    // "&c2=", while one that already holds a '?' gets '&' throughout.
    for (const auto& [key, value] : query)
        url += fmt::format("{}{}={}", url.find('?') == std::string::npos ? '?' : '&', key, value);
    m_http.request(m_requests, {.url = url});
}

} // namespace vb
