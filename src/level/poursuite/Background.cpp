#include "level/poursuite/Background.h"

#include "platform/display/Image.h"

namespace vb::poursuite {
namespace {

constexpr Vector2D kFirstTile{681, 384};
constexpr float kOverlap = 2; ///< So that no seam shows between two tiles.

} // namespace

Background::Background(Display& display, const std::vector<std::string>& tiles) : Group(display)
{
    Vector2D at = kFirstTile;
    for (const std::string& tile : tiles) {
        Image& picture = addPictureAt(tile, at);
        m_tiles.push_back(&picture);
        m_pitch = picture.size().width - kOverlap;
        at.x += m_pitch;
    }
}

void Background::scroll(float distance)
{
    for (DisplayObject* tile : m_tiles)
        tile->x -= distance;
    while (m_tiles.front()->x <= kFirstTile.x - m_pitch - 2 * kOverlap) {
        m_tiles.front()->x = m_tiles.back()->x + m_pitch;
        m_tiles.push_back(m_tiles.front());
        m_tiles.pop_front();
    }
    onScroll.trigger(distance);
}

} // namespace vb::poursuite
