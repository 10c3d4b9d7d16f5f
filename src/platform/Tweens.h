#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"

#include <optional>

namespace vb {

class DisplayObject;

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, InSine };

/// How long a tween takes and where it ends; properties without a value are left alone.
struct Tween {
    double time = 500;
    double delay = 0;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    Easing easing = Easing::Linear;
    std::function<void()> onComplete;
};

/// Moves display objects smoothly in real time, also while play is paused.
class Tweens {
public:
    explicit Tweens(const Clock& clock) : m_clock(clock) {}

    /// The tween starts from the values that the target has when its delay is over, and ends when the target goes.
    Ticket to(DisplayObject& target, Tween tween);

    /// The same, and it also ends with `owner`: for an `onComplete` that uses something the target may outlive.
    Ticket to(const Owner& owner, DisplayObject& target, Tween tween);

    void update() { m_tweens.trigger(); }

private:
    const Clock& m_clock;
    EventDispatcher<> m_tweens;
};

} // namespace vb
