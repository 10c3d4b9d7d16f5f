#pragma once

#include "platform/display/Group.h"
#include "utils/Scheduler.h"

#include <deque>

namespace vb::poursuite {

/// The endless landscape: a row of tiles that moves left, of which the first goes to the back when it is out of sight.
class Background : public Group {
public:
    Background(Display& display, const std::vector<std::string>& tiles);

    /// Told the distance of each frame.
    FunctionList onScroll;

    void scroll(float distance);

private:
    std::deque<DisplayObject*> m_tiles; ///< From left to right.
    float m_pitch = 0;                  ///< From one tile to the next, as wide as their pictures, less an overlap.
    float m_firstTileX = 0;             ///< Where the first tile's centre starts.
};

} // namespace vb::poursuite
