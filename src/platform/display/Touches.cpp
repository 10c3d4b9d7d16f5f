/*
 * Builds an event from each phase that the back end delivers and offers it to the display tree,
 * then to the screen. The optional start point doubles as the sign that a touch is under way.
 */
#include "platform/display/Touches.h"

#include "platform/display/Display.h"

namespace vb {
namespace {

constexpr float kTapSlack = 12;

} // namespace

void Touches::deliver(TouchPhase phase, Vector2D position)
{
    const bool begins = phase == TouchPhase::Began;
    // Drops a second Began during a touch, and any other phase when none is under way.
    if (m_isBlocked || begins == m_start.has_value())
        return;
    if (begins) {
        m_start = position;
        m_focus = nullptr;
    }
    const TouchEvent event{phase, position, *m_start, ++m_lastEvent};
    if (event.isOver())
        m_start.reset();

    if (!offer(&DisplayObject::touch, event))
        screen.offer(event);
    if (phase == TouchPhase::Ended && (position - event.start).length() <= kTapSlack)
        offer(&DisplayObject::tap, event);
}

void Touches::setBlocked(bool blocked)
{
    m_isBlocked = blocked;
    m_start.reset();
}

bool Touches::offer(TouchListeners DisplayObject::*listeners, const TouchEvent& event)
{
    auto targets = m_display.hitTest(event.position);
    if (m_focus) {
        // Taken out first, so that the focused object is not asked twice.
        std::erase(targets, m_focus);
        targets.insert(targets.begin(), m_focus);
    }
    return std::ranges::any_of(targets,
                               [&](const auto& target) { return target && (*target.*listeners).offer(event); });
}

} // namespace vb
