#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>

namespace vb {

/// Carries the finger to the display tree: to the object with the focus, then front to back through what it lands on
/// until something consumes it, and last to the screen-wide listeners. A touch that hardly moved is also a tap.
class Touches {
public:
    explicit Touches(Display& display) : m_display(display) {}

    TouchListeners screen;

    /// The object hears the rest of this touch first, wherever the finger goes.
    void setFocus(DisplayObject* object) { m_focus = object; }

    /// From the back end.
    void deliver(TouchPhase phase, Vector2D position);

    /// While blocked, touches go nowhere; one that is under way is forgotten.
    void setBlocked(bool blocked);

private:
    bool offer(TouchListeners DisplayObject::*listeners, const TouchEvent& event);

    Display& m_display;
    Handle<DisplayObject> m_focus;
    std::optional<Vector2D> m_start;
    std::uint64_t m_lastEvent = 0;
    bool m_isBlocked = false;
};

} // namespace vb
