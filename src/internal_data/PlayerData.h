#pragma once

#include "internal_data/DataAccessor.h"
#include "internal_data/VbDataController.h"
#include "internal_data/VtDataAccessor.h"
#include "internal_data/descriptions/GameMap.h"

namespace vb {

/// This layer's shared objects, built once at start-up: the player's save and the game's descriptions.
struct PlayerData {
    /// Throws SetupError when the save cannot be opened or a description is malformed.
    /// `now` becomes the player id of a new save.
    PlayerData(const Directories& directories, Log& log, const Analytics& analytics,
               std::time_t now = std::time(nullptr));

    DataAccessor dataAccessor;
    VbDataController vbDataController;
    const VtDataAccessor vtDataAccessor;
    const GameMap gameMap;
};

} // namespace vb
