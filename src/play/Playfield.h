#pragma once

#include "interface/AudioManager.h"
#include "internal_data/descriptions/Items.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "play/Gains.h"
#include "play/MachineManager.h"
#include "play/factory/FittedKinds.h"
#include "utils/I18N.h"
#include "utils/Scheduler.h"
#include "utils/SpriteManager.h"

namespace vb {

/// The running level as every machine sees it, whatever the mode: the few shared objects that play may use, and its
/// two layers, both in play units. Machines reach nothing else of the game, so what they may touch is listed here.
struct Playfield {
    Playfield(Kit& shared, Group& background, Group& game);

    Scheduler& scheduler;
    SpriteManager& sprites;
    const I18N& texts;
    AudioManager& audio;
    Tweens& tweens;
    Random& random;
    Physics& physics;
    Log& log;
    /// The gadgets and scrap, as described.
    const Items& items;
    Gains gains;

    Group& bgLayer;
    Group& gameLayer;
    MachineManager machines;
    FittedKinds kinds;
};

} // namespace vb
