#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <functional>

namespace vb {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of the one touch there is at a time, in screen pixels.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Vector2D position;
    Vector2D start;         ///< Where the touch began.
    std::uint64_t time = 0; ///< Different for each event, and the same for all who receive it.

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Answers true to consume the event, which then goes no further.
using TouchListener = std::function<bool(const TouchEvent&)>;

} // namespace vb
