/*
 * Builds the platform's parts and runs them in a fixed order each frame. Physics comes before
 * enterFrame, whose listeners thus see the positions it has set, and removed display objects are
 * freed last.
 */
#include "platform/Platform.h"

#include "platform/net/Http.h"

namespace vb {

// Members are built in the order the struct declares them, so device and directories must stay
// ahead of those that read them.
Platform::Platform(Backend& host, Device machine, Directories folders, std::uint64_t seed)
    : backend(host), clock(host.clock()), log(host.log()), device(std::move(machine)), directories(std::move(folders)),
      documents(directories.documents, log), random(seed), analytics(documents), timers(clock), tweens(clock),
      display(device.contentSize, directories.resources, log), touches(display), scenes(display, touches, tweens)
{
}

void Platform::frame()
{
    backend.http().poll();
    timers.update();
    tweens.update();
    scenes.update();
    physics.step();
    events.enterFrame.trigger();
    display.freeRemoved();
}

void Platform::clearStage()
{
    display.stage.removeChildren();
    display.freeRemoved();
}

} // namespace vb
