#include "bake/Workers.h"

#include <thread>
#include <vector>

namespace vb::bake {

void Workers::forEach(size_t count, const std::function<void(size_t)>& task)
{
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count)
            return false;
        try {
            task(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> threads;
    do {
        // Asked again after each task, because other loops free their threads as they end.
        while (next + threads.size() + 1 < count && reserveThread())
            threads.emplace_back([&] {
                while (runNext()) {
                }
                ++m_spare;
            });
    } while (runNext());

    ++m_spare; // This thread only waits now.
    threads.clear();
    --m_spare;

    for (const auto& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

bool Workers::reserveThread()
{
    if (m_spare-- > 0)
        return true;
    ++m_spare;
    return false;
}

} // namespace vb::bake
