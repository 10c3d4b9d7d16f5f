/*
 * Stands in for the network: requests pile up for inspection, and their listeners wait for the
 * next poll to get one preset answer.
 */
#pragma once

#include "platform/EventDispatcher.h"
#include "platform/net/Http.h"

#include <utility>
#include <vector>

namespace vb {

/// Keeps requests instead of sending them, and answers each at the next poll.
class RecordingHttp : public Http {
public:
    void request(const Owner& owner, HttpRequest request, Listener listener = {}) override
    {
        if (listener)
            m_waiting.emplace_back(Registration(owner), std::move(listener));
        requests.push_back(std::move(request));
    }

    void poll() override
    {
        // The list is emptied before any listener runs, so a request made from within one waits
        // for the following poll.
        for (const auto& [registration, listener] : std::exchange(m_waiting, {}))
            if (registration.isLive())
                listener(answer);
    }

    std::vector<HttpRequest> requests;
    HttpResponse answer{.isError = true};

private:
    std::vector<std::pair<Registration, Listener>> m_waiting;
};

} // namespace vb
