#pragma once

#include "internal_data/LevelId.h"
#include "platform/Lifetime.h"
#include "services/Settings.h"

namespace vb {

class Http;

/// Tells the audience-measurement service, when one is set, that the game is being played. Its answers are ignored.
class AudienceBeacon {
public:
    AudienceBeacon(AudienceSettings settings, Http& http) : m_settings(std::move(settings)), m_http(http) {}

    void appStarted() { send("app.start"); }
    void levelStarted(LevelId level) { send("level" + level.dashed() + ".start"); }
    void levelCompleted(LevelId level) { send("level" + level.dashed() + ".complete"); }

private:
    void send(std::string_view action);

    AudienceSettings m_settings;
    Http& m_http;
    Owner m_requests;
};

} // namespace vb
