#include "bake/Workers.h"

#include <algorithm>
#include <ranges>

namespace vb::bake {

struct Workers::Loop {
    const std::function<void(size_t)>& task;
    size_t count;
    size_t next = 0;
    size_t unfinished = count;
    std::vector<std::exception_ptr> failures = std::vector<std::exception_ptr>(count);
};

Workers::Workers(int count, const std::filesystem::path& drawer)
    : m_count(count), m_easels(count > 1 ? drawer : std::filesystem::path())
{
}

Workers::~Workers()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_isEnding = true;
    }
    m_changed.notify_all();
}

void Workers::forEach(size_t count, const std::function<void(size_t)>& task)
{
    if (count == 0)
        return;
    Loop loop{task, count};
    std::unique_lock lock(m_mutex);
    // Started on first use, so that a bake with nothing to do starts none.
    if (m_threads.empty())
        for (int k = 1; k < m_count; ++k)
            m_threads.emplace_back([this] { serve(); });
    m_loops.push_back(&loop);
    m_changed.notify_all();

    // While it waits, this thread helps the loops begun after its own: these are nested in its tasks, or are the
    // pictures of another file, and so never hold it up for long.
    while (loop.unfinished > 0)
        if (!runNext(lock, &loop))
            m_changed.wait(lock);
    std::erase(m_loops, &loop);
    lock.unlock();

    for (const auto& failure : loop.failures)
        if (failure)
            std::rethrow_exception(failure);
}

void Workers::serve()
{
    std::unique_lock lock(m_mutex);
    while (!m_isEnding)
        if (!runNext(lock, nullptr))
            m_changed.wait(lock);
}

bool Workers::runNext(std::unique_lock<std::mutex>& lock, const Loop* oldest)
{
    const auto candidates =
        std::ranges::subrange(oldest ? std::ranges::find(m_loops, oldest) : m_loops.begin(), m_loops.end()) |
        std::views::reverse;
    const auto found = std::ranges::find_if(candidates, [](const Loop* loop) { return loop->next < loop->count; });
    if (found == candidates.end())
        return false;
    Loop& loop = **found;
    const size_t index = loop.next++;
    lock.unlock();
    try {
        loop.task(index);
    } catch (...) {
        loop.failures[index] = std::current_exception();
    }
    lock.lock();
    if (--loop.unfinished == 0)
        m_changed.notify_all();
    return true;
}

} // namespace vb::bake
