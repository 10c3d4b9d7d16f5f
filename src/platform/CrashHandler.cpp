#include "platform/CrashHandler.h"

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include <iostream>
#include <sstream>
#include <utility>

namespace vb {
namespace {

// Only a terminate handler still sees the stack of the throw, and the language hands it no argument: hence the
// program's one mutable global.
const CrashHandler* installed = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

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

std::string currentStack()
{
    backward::StackTrace stack;
    stack.load_here();
    backward::Printer printer;
    printer.snippet = false;
    printer.color_mode = backward::ColorMode::never;
    std::ostringstream text;
    printer.print(stack, text);
    return text.str();
}

} // namespace

CrashHandler::CrashHandler(std::function<void(const ErrorEvent&)> report)
    : m_report(std::move(report)), m_previous(std::set_terminate(onTerminate))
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
    if (const CrashHandler* handler = std::exchange(installed, nullptr)) {
        const ErrorEvent error{currentError(), currentStack()};
        std::cerr << error.errorMessage << '\n' << error.stackTrace;
        handler->m_report(error);
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace vb
