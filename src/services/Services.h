#pragma once

#include "services/AudienceBeacon.h"
#include "services/GameCenter.h"
#include "services/Serveur.h"
#include "services/Settings.h"

namespace vb {

/// This layer's shared objects, built once at start-up: everything through which the game talks to the outside.
struct Services {
    Services(Settings loaded, Http& http, GameService& gameService, DataAccessor& dataAccessor, Log& log)
        : settings(std::move(loaded)), serveur(settings.server, http, log), gameCenter(gameService, dataAccessor, log),
          audienceBeacon(settings.audience, http)
    {
    }

    const Settings settings;
    Serveur serveur;
    GameCenter gameCenter;
    AudienceBeacon audienceBeacon;
};

} // namespace vb
