/*
 * Draws the chosen frame of a shared sheet as one quad, which takes the frame's part of the
 * texture and lays it over the frame's area.
 */
#include "platform/display/ImageSheet.h"

#include "platform/display/Texture.h"

namespace vb {

void SheetSprite::draw(DrawList& quads, const Transform& toPixels, float opacity)
{
    // `sheet` must be set by now, and `frame` must lie within its list.
    const Texture* texture = sheet->texture.get();
    if (!texture)
        return;
    const ImageSheet::Frame& shown = sheet->frames[frame];
    quads.push_back({.texture = texture,
                     .stamp = texture->stamp,
                     .placement = placeBox(toPixels, shown.area),
                     .source = shown.source,
                     .alpha = opacity});
}

} // namespace vb
