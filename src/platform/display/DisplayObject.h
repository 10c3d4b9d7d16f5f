#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/TouchEvent.h"

#include <vector>

namespace vb {

class Display;
class Group;
struct Quad;

/// The point of an object that its position places, and about which it turns and scales.
enum class ReferencePoint {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// The listeners of one kind of touch event. All of them hear each event; any of them may consume it.
class TouchListeners {
public:
    Ticket bind(const Owner& owner, TouchListener listener);
    bool offer(const TouchEvent& event);
    bool wasEverBound() const { return m_listeners.wasEverBound(); }

private:
    EventDispatcher<const TouchEvent&, bool&> m_listeners;
};

/// A node of the display tree. Its group owns it; everyone else holds a Handle, or a reference that cannot outlive
/// the group.
class DisplayObject : public Owner {
public:
    explicit DisplayObject(Display& display) : m_display(display) {}

    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0; ///< Degrees, clockwise.
    float alpha = 1;
    Vector2D reference; ///< In the object's own units, from the centre of a picture or the origin of a group.
    bool isVisible = true;
    bool isHitTestable = false; ///< Takes touches even at alpha 0.

    /// Touches go front to back; a group hears those on its children, after them.
    TouchListeners touch;
    TouchListeners tap;

    Vector2D position() const { return {x, y}; }
    void setPosition(Vector2D to) { x = to.x, y = to.y; }
    void setScale(float scale) { xScale = yScale = scale; }

    /// The position stays and the object moves. A text or picture keeps to the point when its size changes.
    void setReferencePoint(ReferencePoint point);

    Display& display() const { return m_display; }
    Group* parent() const { return m_parent; }
    void toFront();
    void toBack();

    /// Ends the object and all below it at once, with every callback that they own. Their memory lasts until the end
    /// of the frame, so an object may remove itself from inside its own callback.
    void removeSelf();

    /// Whether it and all the groups above it are visible.
    bool isShown() const;
    /// Its alpha times that of every group above it.
    float shownOpacity() const;

    /// What it covers in its own units, and on screen.
    virtual Bounds localBounds() const = 0;
    Bounds contentBounds() const { return toScreen()(localBounds()); }

    /// Unscaled.
    float width() const { return localBounds().size().width; }
    float height() const { return localBounds().size().height; }

    /// From its own units to its group's, and to the screen's.
    Transform toParent() const;
    Transform toScreen() const;

protected:
    friend class Group;

    /// Appends the object's picture, given the map from its own units to pixels and its final opacity.
    virtual void draw(std::vector<Quad>& quads, const Transform& toPixels, float opacity) = 0;

    /// Whether a touch at `point`, in its own units, lands on it. A group also adds the children hit to `hits`.
    virtual bool hitTest(Vector2D point, std::vector<Handle<DisplayObject>>& hits);

    virtual void retireTree() { retire(); }

    /// To be called when the local bounds have changed.
    void keepReferencePoint();

private:
    Display& m_display;
    Group* m_parent = nullptr;
    ReferencePoint m_referencePoint = ReferencePoint::Center;
};

} // namespace vb
