#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

namespace vb::test {

/// Runs `work` in a process of its own, which may hang or die without taking the test with it. Gives its exit code,
/// or nothing when it has not ended within `patience`; it is killed then. An exception ends it with 255, and never
/// reaches the rest of the test in the child.
inline std::optional<int> exitCodeWithin(std::chrono::milliseconds patience, const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            _exit(work());
        } catch (...) {
            _exit(255);
        }
    }
    if (child < 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

} // namespace vb::test
