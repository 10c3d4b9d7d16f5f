#include "utils/FigureAnchors.h"

#include "platform/data/Json.h"

#include <fmt/format.h>

namespace vb {

Vector2D FigureAnchors::point(std::string_view name) const
{
    const auto found = m_anchors.find(name);
    if (found == m_anchors.end())
        throw SetupError(fmt::format("the sheet {} has no anchor \"{}\"", m_sheet, name));
    return found->second;
}

FigureAnchors readFigureAnchors(std::string sheet, const Json& description)
{
    std::map<std::string, Vector2D, std::less<>> anchors;
    if (description["anchors"].isObject())
        for (const auto& [name, pair] : description["anchors"].object()) {
            const Json::Array& values = pair.array();
            if (values.size() != 2)
                throw JsonError(fmt::format("the anchor \"{}\" needs two numbers", name));
            anchors[name] = {static_cast<float>(values[0].number()), static_cast<float>(values[1].number())};
        }
    return {std::move(sheet), std::move(anchors)};
}

} // namespace vb
