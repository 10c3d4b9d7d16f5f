#include "level/poursuite/Background.h"

#include "platform/display/Image.h"

namespace vb::poursuite {
namespace {

constexpr float kOverlap = 2; ///< So that no seam shows between two tiles.

} // namespace

// The first tile stands with its top left corner on the layer's.
Background::Background(Display& display, const std::vector<std::string>& tiles) : Group(display)
{
    float left = 0;
    for (const std::string& tile : tiles) {
        Image& picture = addPictureAt(tile, {});
        const Size size = picture.size();
        picture.setPosition({left + size.width / 2, size.height / 2});
        m_tiles.push_back(&picture);
        m_pitch = size.width - kOverlap;
        left += m_pitch;
    }
    m_firstTileX = m_tiles.empty() ? 0 : m_tiles.front()->x;
}

void Background::scroll(float distance)
{
    for (DisplayObject* tile : m_tiles)
        tile->x -= distance;
    while (m_tiles.front()->x <= m_firstTileX - m_pitch - 2 * kOverlap) {
        m_tiles.front()->x = m_tiles.back()->x + m_pitch;
        m_tiles.push_back(m_tiles.front());
        m_tiles.pop_front();
    }
    onScroll.trigger(distance);
}

} // namespace vb::poursuite
