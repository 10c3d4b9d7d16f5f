#pragma once

#include "bake/draw/Easels.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vb::bake {

/// Shares a number of threads between loops, which may nest: the files of a bake, and the pictures of a file.
class Workers {
public:
    /// With a `drawer` program, each thread draws in a process of its own: see Easels.
    explicit Workers(int count, const std::filesystem::path& drawer = {});
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    /// Runs `task` for 0 to count - 1. If some throw, the first of them is rethrown once all have run.
    void forEach(size_t count, const std::function<void(size_t)>& task);

    const Easels& easels() const { return m_easels; }

private:
    struct Loop;

    void serve();
    /// Runs a task of the newest loop that has one left, from `oldest` on (or of any). Called locked.
    bool runNext(std::unique_lock<std::mutex>& lock, const Loop* oldest);

    int m_count;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// In the order they began. The newest goes first, so that a file's pictures are drawn side by side before the
    /// next file begins, and no thread is left alone with a large file at the end.
    std::vector<Loop*> m_loops;
    bool m_isEnding = false;
    Easels m_easels;
    std::vector<std::jthread> m_threads;
};

} // namespace vb::bake
