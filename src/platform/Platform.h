#pragma once

#include "platform/Analytics.h"
#include "platform/Backend.h"
#include "platform/Device.h"
#include "platform/DocumentsFolder.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Timers.h"
#include "platform/Tweens.h"
#include "platform/display/Display.h"
#include "platform/display/Touches.h"

namespace vb {

/// Everything the platform offers one running game. It knows nothing of which game that is.
struct Platform {
    Platform(Backend& host, Device machine, Directories folders, std::uint64_t seed);

    /// Runs one frame at the clock's present time, short of drawing it.
    void frame();

    /// Destroys all that is on the stage: to be done before the objects that the scenes use are destroyed.
    void clearStage();

    Backend& backend;
    const Clock& clock;
    Log& log;
    const Device device;
    const Directories directories;
    const DocumentsFolder documents; ///< The files kept beside the save, but for the save itself.
    Random random;
    Analytics analytics;
    Events events;
    Timers timers;
    Tweens tweens;
    Physics physics;
    Display display;
    Touches touches;
    SceneManager scenes;
};

} // namespace vb
