#pragma once

#include "platform/display/Group.h"

namespace vb {

/// A group that is drawn a little away from its place, so that it stays in view and clear of its neighbours, while
/// touches still find it at its place: what is drawn may move, what a finger meets does not.
class NudgedGroup : public Group {
public:
    using Group::Group;

    /// From its place, in the units of its parent.
    void nudge(Vector2D by)
    {
        setPosition(position() - m_nudge + by);
        m_nudge = by;
    }

protected:
    bool hitTest(Vector2D point, std::vector<Handle<DisplayObject>>& hits) override
    {
        return Group::hitTest(point + Vector2D{m_nudge.x / xScale, m_nudge.y / yScale}, hits);
    }

private:
    Vector2D m_nudge;
};

} // namespace vb
