/*
 * Groups the application-wide dispatchers in one struct, each typed by what its listeners receive:
 * nothing for a frame, an enum value for system and back-key changes, a reference for errors.
 */
#pragma once

#include "platform/EventDispatcher.h"

#include <string>

namespace vb {

enum class SystemEvent { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit, MemoryWarning };

enum class KeyPhase { Down, Up };

struct ErrorEvent {
    std::string errorMessage;
    std::string stackTrace;
};

/// What the platform announces to the whole application.
struct Events {
    EventDispatcher<> enterFrame;
    EventDispatcher<SystemEvent> system;
    EventDispatcher<KeyPhase> backKey;
    EventDispatcher<const ErrorEvent&> unhandledError;
};

} // namespace vb
