#include "platform/CrashHandler.h"

#include "platform/Stacks.h"

#include <execinfo.h>
#include <fmt/format.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <utility>

namespace vb {
namespace {

// Only a terminate handler still sees the stack of the throw, and the language hands it and a signal handler no
// argument: hence the program's one mutable global, atomic since two threads may fault at once.
std::atomic<const CrashHandler*> installed = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
/// The first report, which waits for the next launch to take it, and the last of those that came before that launch.
constexpr std::array<const char*, 2> kKeptReports{"crash.txt", "crash-2.txt"};
/// Far more than a report of the deepest stack takes; a larger file was not written by the game.
constexpr std::size_t kLongestKeptReport = 64 << 10;
/// Named, a frame may tell of many functions inlined into one another; beyond this, only the most recent are sent.
constexpr std::size_t kLongestNamedStack = 64 << 10;
/// A report takes no lock, but it may still wait on a console that nobody reads.
constexpr unsigned kSecondsToReport = 2;
/// No report holds more frames.
constexpr std::size_t kDeepestStack = 64;

std::string currentError()
{
    try {
        if (const auto error = std::current_exception())
            std::rethrow_exception(error);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        // Of any other kind there is nothing to tell.
    }
    return "unknown error";
}

/// False when it could not be written whole.
bool writeSignalLine(int descriptor, int signal) noexcept
{
    const char* const name = sigabbrev_np(signal);
    const char* const description = sigdescr_np(signal);
    bool whole = true;
    for (const char* part : {"SIG", name ? name : "?", ": ", description ? description : "fatal signal", "\n"})
        whole = writeAll(descriptor, part) && whole;
    return whole;
}

/// As it would have, had nothing caught the signal.
[[noreturn]] void dieOf(int signal) noexcept
{
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    sigset_t alone;
    sigemptyset(&alone);
    sigaddset(&alone, signal);
    pthread_sigmask(SIG_UNBLOCK, &alone, nullptr);
    std::raise(signal);
    _exit(128 + signal);
}

/// False where nothing is mapped, rather than a fault.
bool readWord(std::uintptr_t address, std::uintptr_t& word) noexcept
{
    iovec into{.iov_base = &word, .iov_len = sizeof word};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): an address of this process.
    iovec from{.iov_base = reinterpret_cast<void*>(address), .iov_len = sizeof word};
    return process_vm_readv(getpid(), &into, 1, &from, 1, 0) == static_cast<ssize_t>(sizeof word);
}

/// The stack from where the signal struck, so that it does not begin in the handler. A call through a null or stray
/// pointer strikes where there is no code, which the unwinder cannot step out of. The return address that the call
/// pushed, on top of the stack, is then taken as the caller's place, as a return would have left it, in `context`,
/// which is where the unwinder reads the registers of the interrupted code; they are put back after, for a core dump.
std::span<void* const> stackAtSignal(std::span<void*> frames, ucontext_t& context) noexcept
{
    const auto unwind = [](std::span<void*> into) {
        return into.first(static_cast<std::size_t>(backtrace(into.data(), static_cast<int>(into.size()))));
    };
    const std::span<void*> stack = unwind(frames);
#ifdef REG_RIP
    auto& registers = context.uc_mcontext.gregs;
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr): the registers hold addresses.
    auto* const struck = reinterpret_cast<void*>(registers[REG_RIP]);
    const auto at = std::ranges::find(stack, struck);
    if (at != stack.end() && at + 1 != stack.end())
        return stack.subspan(static_cast<std::size_t>(at - stack.begin()));
    std::uintptr_t returnAddress = 0;
    if (!readWord(static_cast<std::uintptr_t>(registers[REG_RSP]), returnAddress)) {
        frames[0] = struck;
        return frames.first(1);
    }
    const mcontext_t interrupted = context.uc_mcontext;
    registers[REG_RIP] = static_cast<greg_t>(returnAddress);
    registers[REG_RSP] += static_cast<greg_t>(sizeof returnAddress);
    const std::span<void*> callers = unwind(frames.subspan(1));
    context.uc_mcontext = interrupted;
    const auto caller = std::ranges::find(callers, reinterpret_cast<void*>(returnAddress));
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    if (caller == callers.end()) {
        frames[0] = struck;
        frames[1] = reinterpret_cast<void*>(returnAddress); // NOLINT(performance-no-int-to-ptr)
        return frames.first(2);
    }
    // Just before the caller, in place of the handler's last frame.
    const auto first = static_cast<std::size_t>(caller - callers.begin());
    frames[first] = struck;
    return frames.subspan(first, callers.size() - first + 1);
#else
    (void)context;
    return stack;
#endif
}

} // namespace

struct CrashHandler::Signals {
    Signals()
    {
        // glibc loads the unwinder at the first backtrace, which allocates: that is done now, not at a signal.
        std::array<void*, 1> warmUp{};
        backtrace(warmUp.data(), warmUp.size());

        struct sigaction action {};
        // Not deferred, so that a fault inside the report comes back to the handler, which then ends the process.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
        action.sa_sigaction = &CrashHandler::onSignal;
        sigemptyset(&action.sa_mask);
        for (std::size_t k = 0; k < kFatalSignals.size(); ++k)
            sigaction(kFatalSignals[k], &action, &previous[k]);
    }

    Signals(const Signals&) = delete;
    Signals& operator=(const Signals&) = delete;

    ~Signals()
    {
        for (std::size_t k = 0; k < kFatalSignals.size(); ++k)
            sigaction(kFatalSignals[k], &previous[k], nullptr);
    }

    SignalStack stack; ///< The main thread's; every other that the game starts has its own.
    std::array<struct sigaction, kFatalSignals.size()> previous{};
};

CrashHandler::CrashHandler(const DocumentsFolder& documents, std::function<void(const ErrorEvent&)> report)
    : m_report(std::move(report)), m_previous(std::set_terminate(onTerminate)),
      m_keptReport(documents.replacement(kKeptReports[0], kKeptReports[1])), m_modules(loadedModules()),
      m_signals(std::make_unique<Signals>())
{
    installed = this;
}

CrashHandler::~CrashHandler()
{
    std::set_terminate(m_previous);
    installed = nullptr;
}

void CrashHandler::onTerminate()
{
    // A report that itself fails comes here again, and finds no handler.
    if (const CrashHandler* handler = installed.exchange(nullptr)) {
        const ErrorEvent error{currentError(), stackHere()};
        std::cerr << error.errorMessage << '\n' << error.stackTrace;
        handler->m_report(error);
    }
    std::_Exit(EXIT_FAILURE);
}

// The first signal is the one reported, and the one that the process dies of; any other thread that faults meanwhile
// waits for that end. A fault inside the report ends it with what it holds. The watchdog is armed before anything else,
// and the report claimed together with its thread, so that no signal, however nested, can wait for a report that no
// one makes.
void CrashHandler::onSignal(int signal, siginfo_t* /*info*/, void* context)
{
    const CrashHandler* const handler = installed.load();
    if (!handler)
        dieOf(signal);
    struct sigaction overtime {};
    overtime.sa_handler = &CrashHandler::onOvertime;
    sigemptyset(&overtime.sa_mask);
    sigaction(SIGALRM, &overtime, nullptr);
    // Only the first arms it: the others may not put off the end.
    if (const unsigned left = alarm(kSecondsToReport); left > 0)
        alarm(left);
    const Claim mine{.reporter = gettid(), .signal = signal};
    if (Claim first{}; !handler->m_claim.compare_exchange_strong(first, mine)) {
        if (first.reporter == mine.reporter)
            dieOf(first.signal);
        for (;;)
            pause();
    }
    handler->keepReport(signal, *static_cast<ucontext_t*>(context));
    dieOf(signal);
}

void CrashHandler::onOvertime(int /*signal*/)
{
    const CrashHandler* const handler = installed.load();
    const int reported = handler ? handler->m_claim.load().signal : 0;
    dieOf(reported != 0 ? reported : SIGABRT);
}

// The report is in place as soon as it names the signal, so that a fault in reading the stack leaves that much; never
// before, so that a full disk leaves no empty report.
void CrashHandler::keepReport(int signal, ucontext_t& context) const noexcept
{
    int report = m_keptReport.create();
    if (report >= 0 && !(writeSignalLine(report, signal) && m_keptReport.commit())) {
        ::close(std::exchange(report, -1));
        m_keptReport.discard();
    }
    std::array<void*, kDeepestStack> frames{};
    const auto stack = stackAtSignal(frames, context);
    const auto writeStack = [&](int descriptor) {
        for (std::size_t k = 0; k < stack.size(); ++k)
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): an address, as the unwinder gives it.
            writeFrame(descriptor, k, reinterpret_cast<std::uintptr_t>(stack[k]), m_modules);
    };
    if (report >= 0) {
        writeStack(report);
        ::close(report);
    }
    writeSignalLine(STDERR_FILENO, signal);
    writeStack(STDERR_FILENO);
}

// What the game did not write is set aside, once, rather than refused at every launch.
std::vector<ErrorEvent> takeKeptCrashes(const DocumentsFolder& documents)
{
    std::vector<ErrorEvent> reports;
    for (const char* name : kKeptReports) {
        std::optional<std::string> text;
        try {
            text = documents.read(name, kLongestKeptReport);
        } catch (const SetupError& error) {
            documents.refuse(name, error.what());
            continue;
        }
        if (!text)
            continue;
        const auto lineEnd = std::min(text->find('\n'), text->size());
        auto stack = nameKeptStack(std::string_view(*text).substr(lineEnd), kDeepestStack, kLongestNamedStack);
        if (!stack) {
            documents.refuse(name, fmt::format("{}: holds more than the {} frames of a report",
                                               (documents.path() / name).string(), kDeepestStack));
            continue;
        }
        if (documents.remove(name))
            reports.push_back({text->substr(0, lineEnd), std::move(*stack)});
    }
    return reports;
}

} // namespace vb
