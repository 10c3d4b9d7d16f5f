#pragma once

#include "platform/Events.h"

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>

namespace vb {

/// While it lives, an exception that nobody catches is printed and handed to `report` together with the stack that
/// threw it, and the process ends with a failure. A fatal signal prints its stack too, but a dying process cannot be
/// trusted to reach a server: its report is kept in the documents folder instead, for `takeKeptCrash` at the next
/// launch, and the process dies of the signal. There can be only one at a time.
class CrashHandler {
public:
    CrashHandler(const std::filesystem::path& documents, std::function<void(const ErrorEvent&)> report);
    CrashHandler(const CrashHandler&) = delete;
    CrashHandler& operator=(const CrashHandler&) = delete;
    ~CrashHandler();

private:
    struct Signals;

    [[noreturn]] static void onTerminate();
    static void onSignal(int signal, siginfo_t* info, void* context);

    std::function<void(const ErrorEvent&)> m_report;
    std::terminate_handler m_previous;
    std::string m_keptReport;
    std::unique_ptr<Signals> m_signals;
};

/// The report that a fatal signal left in `documents`, if any. It is removed, so that it is handed over only once:
/// when it cannot be, it is not handed over at all.
std::optional<ErrorEvent> takeKeptCrash(const std::filesystem::path& documents);

} // namespace vb
