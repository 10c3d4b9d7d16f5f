#pragma once

#include "platform/display/Texture.h"

#include <functional>

namespace vb {

class Textures;

/// The size in pixels of a picture of `area`, drawn through `toPixels`.
Size pixelsOver(const Bounds& area, const Transform& toPixels);
/// From the space that `area` lies in to the pixels of a picture of it of that size.
Transform toPictureOf(const Bounds& area, Size pixels);

/// Some drawing made into one picture over an area of a group's own space, and shown as one quad. The picture is made
/// again only when what it shows changes, so a group that only moves or fades keeps it.
class DrawnPicture {
public:
    using Content = std::function<void(DrawList& quads, const Transform& toLayer)>;

    explicit DrawnPicture(Textures& textures, Bounds area = {}, std::shared_ptr<const Texture> mask = {});

    /// Where it lies, in the group's own space. It may grow, so that a moving figure need not be drawn anew each pose.
    Bounds area;

    /// Draws `content` into the picture and shows it as the last of `quads`. False where it would cover no pixel.
    bool show(DrawList& quads, const Transform& toPixels, float opacity, const Content& content);

private:
    Textures& m_textures;
    std::shared_ptr<Texture> m_texture;
    DrawList m_scratch;
};

} // namespace vb
