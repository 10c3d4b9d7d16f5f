/*
 * Runs the display tree from its root group, for drawing and for touches.
 */
#include "platform/display/Display.h"

namespace vb {

Display::Display(Size size, const std::filesystem::path& resources, Log& log)
    : contentSize(size), textures(resources, log), fonts(resources / "fonts"), stage(*this)
{
}

void Display::draw(DrawList& quads, const Transform& toPixels)
{
    quads.clear();
    stage.draw(quads, toPixels, 1);
}

std::vector<Handle<DisplayObject>> Display::hitTest(Vector2D point)
{
    std::vector<Handle<DisplayObject>> hits;
    stage.hitTest(point, hits);
    return hits;
}

// The list is detached before it is emptied, so objects buried by a destructor land in a fresh
// one, which the next pass frees.
void Display::freeRemoved()
{
    // A destructor may remove something more.
    while (!m_removed.empty())
        std::exchange(m_removed, {}).clear();
}

} // namespace vb
