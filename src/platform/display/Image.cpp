/*
 * Draws a box as one quad over its bounds, and a picture as that same quad with a texture set on
 * it, so that size, tint and blend mode serve both alike.
 */
#include "platform/display/Image.h"

#include "platform/display/Display.h"

namespace vb {

void Rectangle::setSize(Size size)
{
    m_size = size;
    keepReferencePoint();
}

void Rectangle::draw(DrawList& quads, const Transform& toPixels, float opacity)
{
    quads.push_back(
        {.placement = placeBox(toPixels, localBounds()), .tint = fill, .blend = blendMode, .alpha = opacity});
}

Image::Image(Display& display, std::string path)
    : Rectangle(display, {}), m_path(std::move(path)), m_texture(display.textures.load(m_path))
{
    if (m_texture)
        setSize(m_texture->shown);
}

void Image::draw(DrawList& quads, const Transform& toPixels, float opacity)
{
    if (!m_texture)
        return;
    Rectangle::draw(quads, toPixels, opacity);
    // The last quad is the one that the base class has just pushed.
    quads.back().texture = m_texture.get();
    quads.back().stamp = m_texture->stamp;
}

} // namespace vb
