/*
 * Reads named anchors from a sheet's description or a loaded picture, and looks them up so that a
 * failure names the drawing at fault. Placing a picture builds on this: its `origin` anchor
 * decides where its centre stands in the parent.
 */
#include "utils/FigureAnchors.h"

#include "platform/data/Json.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Textures.h"

#include <fmt/format.h>

namespace vb {

FigureAnchors FigureAnchors::ofMissing(std::string picture)
{
    FigureAnchors anchors(std::move(picture), {});
    anchors.m_isMissing = true;
    return anchors;
}

Vector2D FigureAnchors::point(std::string_view name) const
{
    // Tested first, since a missing picture has no anchors either and would otherwise be reported
    // as a drawing that lacks this one.
    if (m_isMissing)
        throw SetupError(fmt::format("the picture {} is missing", m_baked));
    const auto found = m_anchors.find(name);
    if (found == m_anchors.end())
        throw SetupError(fmt::format("the drawing {}of {} has no anchor \"{}\"",
                                     m_drawing.empty() ? "" : m_drawing + " ", m_baked, name));
    return found->second;
}

FigureAnchors readFigureAnchors(std::string sheet, const Json& description)
{
    std::map<std::string, Vector2D, std::less<>> anchors;
    // Without an object of anchors the set stays empty, and the error comes only when a point is
    // asked for.
    if (description["anchors"].isObject())
        for (const auto& [name, pair] : description["anchors"].object()) {
            const Json::Array& values = pair.array();
            if (values.size() != 2)
                throw JsonError(fmt::format("the anchor \"{}\" needs two numbers", name));
            anchors[name] = {static_cast<float>(values[0].number()), static_cast<float>(values[1].number())};
        }
    const Json& drawing = description["drawing"];
    return {std::move(sheet), std::move(anchors), drawing.isText() ? drawing.text() : ""};
}

FigureAnchors readPictureAnchors(Textures& textures, const std::string& path)
{
    const auto picture = textures.load(path);
    // A failed load still gives an object, which puts the error off until `point` is called.
    return picture ? FigureAnchors(path, picture->anchors, picture->drawing) : FigureAnchors::ofMissing(path);
}

Vector2D placeInPlace(Textures& textures, const std::string& path)
{
    // A picture that cannot be loaded gets the parent's origin; without this test `point` would
    // throw for it.
    if (!textures.load(path))
        return {};
    const Vector2D origin = readPictureAnchors(textures, path).point(anchor::origin);
    // The anchor is measured from the centre: with `origin` at (30, -20), the centre must stand at
    // (-30, 20) for the two origins to meet.
    return {-origin.x, -origin.y};
}

Image& addPictureInPlace(Group& parent, const std::string& path)
{
    return parent.addPictureAt(path, placeInPlace(parent.display().textures, path));
}

} // namespace vb
