#pragma once

#include "interface/AudioManager.h"
#include "interface/Purse.h"
#include "interface/Transition.h"
#include "internal_data/PlayerData.h"
#include "services/Services.h"
#include "utils/Core.h"

namespace vb {

/// This layer's shared objects, and through them the layers before it: what every widget, level and scene is handed.
struct Kit {
    Kit(Core& appCore, PlayerData& playerData, Services& outside, Transition::SceneTable scenes)
        : platform(appCore.platform), core(appCore), data(playerData), services(outside),
          transition(appCore, std::move(scenes)), audioManager(appCore, playerData.dataAccessor),
          purse(playerData.dataAccessor)
    {
    }

    Platform& platform;
    Core& core;
    PlayerData& data;
    Services& services;
    Transition transition;
    AudioManager audioManager;
    Purse purse;
};

} // namespace vb
