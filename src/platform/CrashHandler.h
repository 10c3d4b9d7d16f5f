#pragma once

#include "platform/DocumentsFolder.h"
#include "platform/Events.h"
#include "platform/Stacks.h"

#include <sys/types.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <optional>

namespace vb {

/// While it lives, an exception that nobody catches is printed and handed to `report` together with the stack that
/// threw it, and the process ends with a failure. A fatal signal prints its stack too, but a dying process cannot be
/// trusted to reach a server, nor even to look names up: its report is kept in the documents folder instead, as bare
/// offsets into the files of code, for `takeKeptCrash` to name at the next launch, and the process dies of the
/// signal. There can be only one at a time.
class CrashHandler {
public:
    CrashHandler(const DocumentsFolder& documents, std::function<void(const ErrorEvent&)> report);
    CrashHandler(const CrashHandler&) = delete;
    CrashHandler& operator=(const CrashHandler&) = delete;
    ~CrashHandler();

private:
    struct Signals;

    [[noreturn]] static void onTerminate();
    static void onSignal(int signal, siginfo_t* info, void* context);
    [[noreturn]] static void onOvertime(int signal);
    void keepReport(int signal, const ucontext_t& context) const noexcept;

    std::function<void(const ErrorEvent&)> m_report;
    std::terminate_handler m_previous;
    DocumentsFolder::Replacement m_keptReport;
    std::vector<CodeModule> m_modules;
    mutable std::atomic<int> m_signal = 0; ///< The one being reported, which the process dies of.
    mutable std::atomic<pid_t> m_reporter = 0;
    std::unique_ptr<Signals> m_signals;
};

/// The report that a fatal signal left in `documents`, if any, with the names of its stack. It is removed, so that it
/// is handed over only once: when it cannot be, it is not handed over at all.
std::optional<ErrorEvent> takeKeptCrash(const DocumentsFolder& documents);

} // namespace vb
