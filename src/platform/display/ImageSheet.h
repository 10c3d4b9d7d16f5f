#pragma once

#include "platform/display/DisplayObject.h"

namespace vb {

struct Texture;

/// Many pictures in one texture.
struct ImageSheet {
    struct Frame {
        Bounds source; ///< In fractions of the texture.
        Bounds area;   ///< Where it is drawn, around the sprite's origin.
    };

    std::shared_ptr<const Texture> texture;
    std::vector<Frame> frames;
};

/// Shows one frame of a sheet at a time.
class SheetSprite : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    std::size_t frame = 0;
    std::shared_ptr<const ImageSheet> sheet;

    Bounds localBounds() const override { return sheet->frames[frame].area; }

protected:
    void draw(std::vector<Quad>& quads, const Transform& toPixels, float opacity) override;
};

} // namespace vb
