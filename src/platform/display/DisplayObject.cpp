/*
 * Implements what display objects share: touch listeners, the reference point, order and removal
 * within the group, and the maps to parent and screen. Visibility, opacity and the screen map are
 * worked out by climbing the parents on each call, so nothing cached can go stale.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Display.h"

namespace vb {

Ticket TouchListeners::bind(const Owner& owner, TouchListener listener)
{
    return m_listeners.bind(owner, [listener = std::move(listener)](const TouchEvent& event, bool& consumed) {
        // The listener is called first, so that an event already consumed still reaches it.
        consumed = listener(event) || consumed;
    });
}

bool TouchListeners::offer(const TouchEvent& event)
{
    bool consumed = false;
    m_listeners.trigger(event, consumed);
    return consumed;
}

void DisplayObject::setReferencePoint(ReferencePoint point)
{
    m_referencePoint = point;
    keepReferencePoint();
}

void DisplayObject::keepReferencePoint()
{
    const Bounds box = localBounds();
    // An empty box leaves the reference as it was.
    if (box.isEmpty())
        return;
    // The enum runs row by row, three to a row: BottomCenter is 7, so column 1 and row 2, halfway
    // across at yMax.
    const int column = static_cast<int>(m_referencePoint) % 3;
    const int row = static_cast<int>(m_referencePoint) / 3;
    reference = {std::lerp(box.xMin, box.xMax, static_cast<float>(column) / 2),
                 std::lerp(box.yMin, box.yMax, static_cast<float>(row) / 2)};
}

void DisplayObject::toFront()
{
    if (m_parent)
        m_parent->insert(*this);
}

void DisplayObject::toBack()
{
    if (m_parent)
        m_parent->insert(0, *this);
}

void DisplayObject::removeSelf()
{
    // Stops a second removal from releasing and burying the object again.
    if (isRetired())
        return;
    retireTree();
    if (m_parent)
        m_display.bury(m_parent->release(*this));
}

bool DisplayObject::isShown() const
{
    return isVisible && alpha > 0 && !isRetired() && (!m_parent || m_parent->isShown());
}

float DisplayObject::shownOpacity() const
{
    return std::min(alpha, 1.0F) * (m_parent ? m_parent->shownOpacity() : 1);
}

Transform DisplayObject::toParent() const
{
    Transform map = Transform::scaling(xScale, yScale);
    if (rotation != 0) {
        const float cosine = std::cos(rotation / kDegreesPerRadian);
        const float sine = std::sin(rotation / kDegreesPerRadian);
        map = {Vector2D{cosine, sine} * xScale, Vector2D{-sine, cosine} * yScale};
    }
    // Makes the reference land on the position: at scale 2, reference (10, 0) and position (100,
    // 50) give origin (80, 50).
    map.origin = position() - map.direction(reference);
    return map;
}

Transform DisplayObject::toScreen() const
{
    return m_parent ? m_parent->toScreen() * toParent() : toParent();
}

bool DisplayObject::hitTest(Vector2D point, std::vector<Handle<DisplayObject>>& /*hits*/)
{
    return localBounds().contains(point);
}

} // namespace vb
