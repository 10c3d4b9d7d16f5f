#include "platform/CrashHandler.h"

#define BACKWARD_HAS_DW 1
#include <backward.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

namespace vb {
namespace {

// Only a terminate handler still sees the stack of the throw, and the language hands it and a signal handler no
// argument: hence the program's one mutable global, atomic since two threads may fault at once.
std::atomic<const CrashHandler*> installed = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr const char* kKeptReport = "crash.txt";
/// Far more than a report of the deepest stack takes; a larger file was not written by the game.
constexpr std::streamsize kLongestKeptReport = 64 << 10;
/// Looking symbols up needs room, and an overflowed stack has none left.
constexpr std::size_t kSignalStackBytes = 8 << 20;
/// A signal may strike while a lock is held that the report then waits for: the alarm ends the wait.
constexpr unsigned kSecondsToReport = 10;
constexpr std::size_t kDeepestStack = 32;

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

std::string textOf(backward::StackTrace& stack)
{
    backward::Printer printer;
    printer.snippet = false;
    printer.color_mode = backward::ColorMode::never;
    std::ostringstream text;
    printer.print(stack, text);
    return text.str();
}

std::string currentStack()
{
    backward::StackTrace stack;
    stack.load_here();
    return textOf(stack);
}

/// Where the signal struck: the stack is read from there, so that it does not begin in the handler.
std::string stackAtSignal(siginfo_t* info, void* context)
{
    backward::StackTrace stack;
#ifdef REG_RIP
    auto* const machine = static_cast<ucontext_t*>(context);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the register holds an address.
    stack.load_from(reinterpret_cast<void*>(machine->uc_mcontext.gregs[REG_RIP]), kDeepestStack, context,
                    info->si_addr);
#else
    stack.load_here(kDeepestStack, context, info->si_addr);
#endif
    return textOf(stack);
}

/// With the system's own calls alone, which a signal handler may make.
void writeAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const auto written = ::write(descriptor, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void writeBoth(int report, std::string_view text)
{
    writeAll(STDERR_FILENO, text);
    if (report >= 0)
        writeAll(report, text);
}

} // namespace

struct CrashHandler::Signals {
    Signals() : stack(std::make_unique<char[]>(kSignalStackBytes))
    {
        const stack_t ours{.ss_sp = stack.get(), .ss_flags = 0, .ss_size = kSignalStackBytes};
        sigaltstack(&ours, &previousStack);
        struct sigaction action {};
        // Reset and not deferred, so that the signal raised again at the end kills as it would have.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER | SA_RESETHAND;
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
        sigaltstack(&previousStack, nullptr);
    }

    std::unique_ptr<char[]> stack;
    stack_t previousStack{};
    std::array<struct sigaction, kFatalSignals.size()> previous{};
};

CrashHandler::CrashHandler(const std::filesystem::path& documents, std::function<void(const ErrorEvent&)> report)
    : m_report(std::move(report)), m_previous(std::set_terminate(onTerminate)), m_keptReport(documents / kKeptReport),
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
        const ErrorEvent error{currentError(), currentStack()};
        std::cerr << error.errorMessage << '\n' << error.stackTrace;
        handler->m_report(error);
    }
    std::_Exit(EXIT_FAILURE);
}

// The signal's name goes out with the system's calls alone. The stack takes the allocator and the debug information,
// which a signal handler has no right to, but which nearly always serve, and which the alarm keeps from hanging.
void CrashHandler::onSignal(int signal, siginfo_t* info, void* context)
{
    alarm(kSecondsToReport);
    if (const CrashHandler* handler = installed.exchange(nullptr)) {
        const int report = ::open(handler->m_keptReport.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const char* const name = sigabbrev_np(signal);
        const char* const description = sigdescr_np(signal);
        for (const char* part : {"SIG", name ? name : "?", ": ", description ? description : "fatal signal", "\n"})
            writeBoth(report, part);
        writeBoth(report, stackAtSignal(info, context));
        if (report >= 0)
            ::close(report);
    }
    std::raise(signal);
}

std::optional<ErrorEvent> takeKeptCrash(const std::filesystem::path& documents)
{
    const auto path = documents / kKeptReport;
    std::string text(kLongestKeptReport, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    file.read(text.data(), kLongestKeptReport);
    text.resize(static_cast<std::size_t>(file.gcount()));
    file.close();
    if (std::error_code unremovable; !std::filesystem::remove(path, unremovable))
        return std::nullopt;
    const auto lineEnd = std::min(text.find('\n'), text.size());
    return ErrorEvent{text.substr(0, lineEnd), text.substr(std::min(lineEnd + 1, text.size()))};
}

} // namespace vb
