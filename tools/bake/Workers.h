#pragma once

#include <atomic>
#include <functional>

namespace vb::bake {

/// Shares a number of threads between loops, which may nest: the files of a bake, and the pictures of a file.
class Workers {
public:
    explicit Workers(int count) : m_spare(count - 1) {}

    /// Runs `task` for 0 to count - 1. If some throw, the first of them is rethrown once all have run.
    void forEach(size_t count, const std::function<void(size_t)>& task);

private:
    bool reserveThread();

    std::atomic<int> m_spare;
};

} // namespace vb::bake
