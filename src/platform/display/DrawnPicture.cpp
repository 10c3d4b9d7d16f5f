/*
 * Keeps a drawing as a texture whose source is a list of quads, and shows it as a single quad.
 * Each call records the content afresh, but the texture gets a new stamp only if the quads or the
 * pixel size differ from last time.
 */
#include "platform/display/DrawnPicture.h"

#include "platform/display/Textures.h"

namespace vb {

DrawnPicture::DrawnPicture(Textures& textures, Bounds area, std::shared_ptr<const Texture> mask)
    : area(area), m_textures(textures), m_texture(textures.make(MaskedLayer{std::move(mask), {}}, {}))
{
}

Size pixelsOver(const Bounds& area, const Transform& toPixels)
{
    const Size size = area.size();
    return {std::round(size.width * toPixels.xAxis.length()), std::round(size.height * toPixels.yAxis.length())};
}

Transform toPictureOf(const Bounds& area, Size pixels)
{
    const Size size = area.size();
    // The shift applies first, then the scale: an area from x 10 to 30 made 40 pixels wide maps 10
    // to 0 and 30 to 40.
    return Transform::scaling(pixels.width / size.width, pixels.height / size.height) *
           Transform::translation({-area.xMin, -area.yMin});
}

bool DrawnPicture::show(DrawList& quads, const Transform& toPixels, float opacity, const Content& content)
{
    const Size pixels = pixelsOver(area, toPixels);
    // Also keeps an area without width or height from reaching the division in `toPictureOf`.
    if (pixels.width < 1 || pixels.height < 1)
        return false;
    m_scratch.clear();
    content(m_scratch, toPictureOf(area, pixels));

    Texture& texture = *m_texture;
    DrawList& shown = std::get<MaskedLayer>(texture.source).quads;
    if (texture.size != pixels || shown != m_scratch) {
        shown.swap(m_scratch);
        texture.size = pixels;
        texture.stamp = m_textures.nextStamp();
    }
    const Transform placement = snapToPixels(placeBox(toPixels, area), pixels);
    quads.push_back({.texture = &texture, .stamp = texture.stamp, .placement = placement, .alpha = opacity});
    return true;
}

} // namespace vb
