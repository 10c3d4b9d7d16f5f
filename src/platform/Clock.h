#pragma once

namespace vb {

constexpr int kFramesPerSecond = 30;
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

/// Absorbs the rounding in sums of kFrameMs, so that three frames make 100 ms and never a hair less.
constexpr double kTimeTolerance = 1e-6;

/// Milliseconds since launch.
class Clock {
public:
    virtual ~Clock() = default;

    /// The time of the frame under way. It stands still during the frame, so the machine's jitter never reaches play.
    double now() const { return m_now; }

    /// The time as it passes, for measuring work. On a virtual clock work takes none.
    virtual double stopwatch() const { return m_now; }

    void advance(double milliseconds) { m_now += milliseconds; }

private:
    double m_now = 0;
};

} // namespace vb
