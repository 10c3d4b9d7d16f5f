#include "level/poursuite/Background.h"

#include "platform/display/Image.h"
#include "utils/VBConfig.h"

namespace vb::poursuite {
namespace {

constexpr Vector2D kFirstTile{681, 384};
constexpr float kOverlap = 2; ///< So that no seam shows between two tiles.
constexpr float kPitch = kBackdropSize.width - kOverlap;
constexpr float kWrapLimit = kFirstTile.x - kBackdropSize.width - kOverlap;

} // namespace

Background::Background(Display& display, const std::vector<std::string>& tiles) : Group(display)
{
    Vector2D at = kFirstTile;
    for (const std::string& tile : tiles) {
        m_tiles.push_back(&addImage(tile, kBackdropSize, at));
        at.x += kPitch;
    }
}

void Background::scroll(float distance)
{
    for (DisplayObject* tile : m_tiles)
        tile->x -= distance;
    while (m_tiles.front()->x <= kWrapLimit) {
        m_tiles.front()->x = m_tiles.back()->x + kPitch;
        m_tiles.push_back(m_tiles.front());
        m_tiles.pop_front();
    }
    onScroll.trigger(distance);
}

} // namespace vb::poursuite
