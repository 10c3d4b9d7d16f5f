#include "platform/CrashHandler.h"

#include "platform/Stacks.h"

#include <execinfo.h>
#include <sys/mman.h>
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
constexpr const char* kKeptReport = "crash.txt";
/// Far more than a report of the deepest stack takes; a larger file was not written by the game.
constexpr std::size_t kLongestKeptReport = 64 << 10;
/// Room for what the system pushes at a signal, whatever the registers of this processor, and for the unwinder: an
/// overflowed stack has none left. It costs only the pages that a report touches.
constexpr std::size_t kSignalStackBytes = 256 << 10;
/// A report takes no lock, but it may still wait on a console that nobody reads.
constexpr unsigned kSecondsToReport = 2;
constexpr int kDeepestStack = 64;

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

void writeSignalLine(int descriptor, int signal) noexcept
{
    const char* const name = sigabbrev_np(signal);
    const char* const description = sigdescr_np(signal);
    for (const char* part : {"SIG", name ? name : "?", ": ", description ? description : "fatal signal", "\n"})
        writeAll(descriptor, part);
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

/// The stack from where the signal struck, so that it does not begin in the handler.
std::span<void* const> stackAtSignal(std::span<void*> frames, const ucontext_t& context) noexcept
{
    const auto found = static_cast<std::size_t>(backtrace(frames.data(), static_cast<int>(frames.size())));
    const std::span<void* const> stack = frames.first(found);
#ifdef REG_RIP
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr): the register holds an
    // address.
    const auto struck = std::ranges::find(stack, reinterpret_cast<void*>(context.uc_mcontext.gregs[REG_RIP]));
    if (struck != stack.end())
        return stack.subspan(static_cast<std::size_t>(struck - stack.begin()));
#endif
    return stack;
}

} // namespace

struct CrashHandler::Signals {
    Signals()
    {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        mapping = mmap(nullptr, page + kSignalStackBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (mapping != MAP_FAILED) {
            // The lowest page stays out of reach: a handler that overflows faults rather than writes below.
            mprotect(mapping, page, PROT_NONE);
            const stack_t ours{
                .ss_sp = static_cast<char*>(mapping) + page, .ss_flags = 0, .ss_size = kSignalStackBytes};
            sigaltstack(&ours, &previousStack);
        }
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
        if (mapping != MAP_FAILED) {
            sigaltstack(&previousStack, nullptr);
            munmap(mapping, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + kSignalStackBytes);
        }
    }

    void* mapping = MAP_FAILED;
    stack_t previousStack{};
    std::array<struct sigaction, kFatalSignals.size()> previous{};
};

CrashHandler::CrashHandler(const DocumentsFolder& documents, std::function<void(const ErrorEvent&)> report)
    : m_report(std::move(report)), m_previous(std::set_terminate(onTerminate)),
      m_keptReport(documents.replacement(kKeptReport)), m_modules(loadedModules()),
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
// waits for that end. A fault inside the report ends it with what it holds.
void CrashHandler::onSignal(int signal, siginfo_t* /*info*/, void* context)
{
    const CrashHandler* const handler = installed.load();
    if (!handler)
        dieOf(signal);
    const pid_t thread = gettid();
    if (int none = 0; !handler->m_signal.compare_exchange_strong(none, signal)) {
        if (handler->m_reporter == thread)
            dieOf(none);
        for (;;)
            pause();
    }
    handler->m_reporter = thread;
    struct sigaction overtime {};
    overtime.sa_handler = &CrashHandler::onOvertime;
    sigemptyset(&overtime.sa_mask);
    sigaction(SIGALRM, &overtime, nullptr);
    alarm(kSecondsToReport);
    handler->keepReport(signal, *static_cast<const ucontext_t*>(context));
    dieOf(signal);
}

void CrashHandler::onOvertime(int /*signal*/)
{
    const CrashHandler* const handler = installed.load();
    dieOf(handler ? handler->m_signal.load() : SIGABRT);
}

// The report is in place as soon as it names the signal, so that a fault in reading the stack leaves that much.
void CrashHandler::keepReport(int signal, const ucontext_t& context) const noexcept
{
    const int report = m_keptReport.create();
    if (report >= 0) {
        writeSignalLine(report, signal);
        m_keptReport.commit();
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

std::optional<ErrorEvent> takeKeptCrash(const DocumentsFolder& documents)
{
    std::optional<std::string> text;
    try {
        text = documents.read(kKeptReport, kLongestKeptReport);
    } catch (const SetupError&) {
        return std::nullopt; // Not what the game wrote.
    }
    if (!text || !documents.remove(kKeptReport))
        return std::nullopt;
    const auto lineEnd = std::min(text->find('\n'), text->size());
    return ErrorEvent{text->substr(0, lineEnd), nameKeptStack(std::string_view(*text).substr(lineEnd))};
}

} // namespace vb
