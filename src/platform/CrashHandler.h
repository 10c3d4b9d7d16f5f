#pragma once

#include "platform/Events.h"

namespace vb {

/// While it lives, an exception that nobody catches is printed and handed to `report` together with the stack that
/// threw it, and the process ends with a failure. There can be only one at a time.
class CrashHandler {
public:
    explicit CrashHandler(std::function<void(const ErrorEvent&)> report);
    CrashHandler(const CrashHandler&) = delete;
    CrashHandler& operator=(const CrashHandler&) = delete;
    ~CrashHandler();

private:
    [[noreturn]] static void onTerminate();

    std::function<void(const ErrorEvent&)> m_report;
    std::terminate_handler m_previous;
};

} // namespace vb
