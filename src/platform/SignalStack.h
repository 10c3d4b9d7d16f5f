#pragma once

#include <csignal>
#include <functional>
#include <future>
#include <type_traits>

namespace vb {

/// While it lives, the signals that are handled on an alternate stack reach their handler on this thread even when
/// its own stack has overflowed. Each thread needs its own, for its whole life: the system keeps one per thread.
class SignalStack {
public:
    SignalStack();
    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;
    ~SignalStack();

private:
    void* m_mapping;
    stack_t m_previous{};
};

/// Runs `body` on a thread of its own, with a signal stack of its own, so that a fault there, an overflow included, is
/// reported as one on the main thread is. The game starts its threads with this alone.
template <typename Body, typename... Arguments>
auto startThread(Body&& body, Arguments&&... arguments)
{
    return std::async(
        std::launch::async,
        [](std::decay_t<Body> run, std::decay_t<Arguments>... taken) {
            const SignalStack stack;
            return std::invoke(std::move(run), std::move(taken)...);
        },
        std::forward<Body>(body), std::forward<Arguments>(arguments)...);
}

} // namespace vb
