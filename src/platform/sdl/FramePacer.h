#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace vb {

/// Keeps frames on a grid of 30 a second that never drifts, however long drawing and presenting take.
class FramePacer {
public:
    double nextDeadline() const { return static_cast<double>(m_frame + 1) * kFrameMs; }

    /// Starts a frame at the real time `now`, and returns the time since the last one: a whole number of frames,
    /// more than one only when a deadline was missed altogether.
    double begin(double now)
    {
        const auto due = static_cast<std::int64_t>(now / kFrameMs);
        const std::int64_t passed = due > m_frame ? due - m_frame : 1;
        m_frame += passed;
        return static_cast<double>(passed) * kFrameMs;
    }

private:
    std::int64_t m_frame = 0;
};

} // namespace vb
