#pragma once

#include "platform/Geometry.h"
#include "platform/display/Style.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vb {

struct Texture;

/// One textured parallelogram: all that a back end ever has to draw.
struct Quad {
    const Texture* texture = nullptr; ///< None for a plain colour.
    std::uint32_t stamp = 0;          ///< The texture's, so that equal quads show equal pixels.
    Transform placement;              ///< Of the unit square, in pixels.
    Bounds source{0, 0, 1, 1};        ///< In fractions of the texture.
    Color tint;
    BlendMode blend = BlendMode::Normal;
    float alpha = 1;

    bool operator==(const Quad&) const = default;
};

/// A picture of the display tree, back to front.
using DrawList = std::vector<Quad>;

/// The placement of a quad that covers `box`.
inline Transform placeBox(const Transform& toPixels, const Bounds& box)
{
    return {toPixels.xAxis * (box.xMax - box.xMin), toPixels.yAxis * (box.yMax - box.yMin),
            toPixels(Vector2D{box.xMin, box.yMin})};
}

/// Lays a texture that is upright, and all but the right size, exactly on the pixels, where filtering cannot blur it.
inline Transform snapToPixels(const Transform& placement, Size pixels)
{
    const Transform exact{
        {pixels.width, 0}, {0, pixels.height}, {std::round(placement.origin.x), std::round(placement.origin.y)}};
    const bool isClose = (placement.xAxis - exact.xAxis).length() < 1 && (placement.yAxis - exact.yAxis).length() < 1;
    return isClose ? exact : placement;
}

/// How much of each pixel a line of text covers, row by row.
using Coverage = std::vector<std::uint8_t>;

/// A group's picture, to be cut to the alpha of a mask when it has one.
struct MaskedLayer {
    std::shared_ptr<const Texture> mask;
    DrawList quads;
};

/// Says where a texture's pixels come from. Only a back end that really draws ever fetches them.
struct Texture : std::enable_shared_from_this<Texture> {
    using Source = std::variant<std::filesystem::path, Coverage, MaskedLayer>;

    Source source;
    Size size;  ///< In pixels.
    Size shown; ///< The size at which it shows unless told otherwise: its drawing's where the file says so.
    /// The points that its drawing names for code to place things against, in shown units from its centre.
    std::map<std::string, Vector2D, std::less<>> anchors;
    std::string drawing;     ///< The file and line of the content that draws it, where its file says so.
    std::uint32_t stamp = 0; ///< New for each texture and at each change of its pixels.
};

} // namespace vb
