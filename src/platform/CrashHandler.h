#pragma once

#include "platform/DocumentsFolder.h"
#include "platform/Events.h"
#include "platform/SignalStack.h"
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
///
/// A signal reaches it on any thread, but an overflowed stack leaves a report only from a thread with a `SignalStack`:
/// the main one and those of `startThread`. The threads that libraries start for themselves have none, so that an
/// overflow there ends the game without a report: SDL's audio and event threads, curl's resolver, the graphics
/// driver's and the sound server's.
class CrashHandler {
public:
    CrashHandler(const DocumentsFolder& documents, std::function<void(const ErrorEvent&)> report);
    CrashHandler(const CrashHandler&) = delete;
    CrashHandler& operator=(const CrashHandler&) = delete;
    ~CrashHandler();

private:
    friend class CrashHandlerTest; ///< Which watches the claim.
    struct Signals;

    [[noreturn]] static void onTerminate();
    /// The signal reported, and the thread that reports it: claimed as one, so that no signal between the two can take
    /// the thread for another's.
    struct Claim {
        pid_t reporter = 0;
        int signal = 0;
    };
    static_assert(std::atomic<Claim>::is_always_lock_free, "a signal handler may take no lock");

    static void onSignal(int signal, siginfo_t* info, void* context);
    [[noreturn]] static void onOvertime(int signal);
    void keepReport(int signal, ucontext_t& context) const noexcept;

    std::function<void(const ErrorEvent&)> m_report;
    std::terminate_handler m_previous;
    DocumentsFolder::Replacement m_keptReport;
    std::vector<CodeModule> m_modules;
    mutable std::atomic<Claim> m_claim; ///< The signal being reported, which the process dies of.
    std::unique_ptr<Signals> m_signals;
};

/// The reports that fatal signals left in `documents`, the earliest first, with the names of their stacks: the first
/// and the last of those that came before this launch. Each is removed, so that it is handed over only once: when it
/// cannot be, it is not handed over at all. A file that the game cannot have written is set aside.
std::vector<ErrorEvent> takeKeptCrashes(const DocumentsFolder& documents);

} // namespace vb
