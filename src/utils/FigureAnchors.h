#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vb {

class Json;

/// The points that code places things against on a figure (where its shots leave, where its marks sit), and its
/// size. They are drawn with the figure and baked into its sheet, so that a redrawn figure carries them along.
/// Each is a pair of numbers in the figure's units as its clips show it, measured from its feet, facing right.
class FigureAnchors {
public:
    FigureAnchors() = default;
    FigureAnchors(std::string sheet, std::map<std::string, Vector2D, std::less<>> anchors)
        : m_sheet(std::move(sheet)), m_anchors(std::move(anchors))
    {
    }

    /// A SetupError names the sheet when it lacks the anchor.
    Vector2D point(std::string_view name) const;
    Size size(std::string_view name) const
    {
        const Vector2D extent = point(name);
        return {extent.x, extent.y};
    }

private:
    std::string m_sheet;
    std::map<std::string, Vector2D, std::less<>> m_anchors;
};

FigureAnchors readFigureAnchors(std::string sheet, const Json& description);

/// The names of the anchors, and which of them each figure must give. The baker holds every sheet to its figure's
/// list, so that a kind never asks a drawing for a point that it lacks.
namespace anchor {

inline constexpr std::string_view body = "body";     ///< A size: the width and height of the figure standing.
inline constexpr std::string_view centre = "centre"; ///< The middle of the body, where shots land.
inline constexpr std::string_view eye = "eye";       ///< Where dizziness and blindness show.
inline constexpr std::string_view bar = "bar";       ///< Where the life bar and the floating texts stand.
inline constexpr std::string_view muzzle = "muzzle"; ///< Where a robot's shot leaves.
/// A size: what the others touch of the figure as it runs in a pursuit. A creature's is narrower than its drawing, so
/// that a brush of ears or tail is no hit; a robot's ends as far below its top as a runner's foot strip hangs.
inline constexpr std::string_view runner = "runner";

/// The anchors that are sizes, written `size="width height"`; the others are points, written `at="x y"`.
inline constexpr std::array<std::string_view, 2> kSizes{body, runner};

/// Where a creature's attack of that number leaves; blasts go off at its feet and need none.
inline constexpr std::array<std::string_view, 4> attackMuzzles{"muzzle1", "muzzle2", "muzzle3", "muzzle4"};

struct Figure {
    std::string_view name; ///< As the sheet's `figure` attribute gives it.
    std::span<const std::string_view> needed;
};

inline constexpr std::array<std::string_view, 4> kRobot{body, centre, eye, muzzle};
inline constexpr std::array<std::string_view, 5> kPursuitRobot{body, centre, eye, muzzle, runner};
inline constexpr std::array<std::string_view, 1> kFood{body}; ///< Its touch box, with room for a finger below.
inline constexpr std::array<std::string_view, 8> kCreature{
    body, centre, eye, bar, runner, attackMuzzles[0], attackMuzzles[1], attackMuzzles[2]};
inline constexpr std::array<std::string_view, 9> kFourShotCreature{
    body, centre, eye, bar, runner, attackMuzzles[0], attackMuzzles[1], attackMuzzles[2], attackMuzzles[3]};

inline constexpr std::array<Figure, 6> kFigures{{
    {"robot", kRobot},
    {"pursuit robot", kPursuitRobot}, ///< A robot that also runs in a pursuit.
    {"crunch", kCreature},
    {"barka", kFourShotCreature},
    {"ooble", kCreature},
    {"food", kFood},
}};

inline const Figure* findFigure(std::string_view name)
{
    const auto found = std::ranges::find(kFigures, name, &Figure::name);
    return found == kFigures.end() ? nullptr : &*found;
}

} // namespace anchor

} // namespace vb
