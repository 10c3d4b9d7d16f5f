#pragma once

#include "bake/draw/Easels.h"

#include <atomic>
#include <functional>

namespace vb::bake {

/// Shares a number of threads between loops, which may nest: the files of a bake, and the pictures of a file.
class Workers {
public:
    /// With a `drawer` program, each thread draws in a process of its own: see Easels.
    explicit Workers(int count, const std::filesystem::path& drawer = {})
        : m_spare(count - 1), m_easels(count > 1 ? drawer : std::filesystem::path())
    {
    }

    const Easels& easels() const { return m_easels; }

    /// Runs `task` for 0 to count - 1. If some throw, the first of them is rethrown once all have run.
    void forEach(size_t count, const std::function<void(size_t)>& task);

private:
    bool reserveThread();

    std::atomic<int> m_spare;
    Easels m_easels;
};

} // namespace vb::bake
