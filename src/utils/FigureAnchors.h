#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vb {

class Group;
class Image;
class Json;
class Textures;

/// The points that code places things against on a figure (where its shots leave, where its marks sit), and its
/// size. They are drawn with the figure and baked into its sheet, so that a redrawn figure carries them along.
/// Each is a pair of numbers in the figure's units as its clips show it, measured from its feet, facing right.
/// A picture drawn on its own carries its anchors in its file, in the units it shows in, from its centre.
class FigureAnchors {
public:
    FigureAnchors() = default;
    /// `baked` names the sheet or the picture, and `drawing` the file and line of the content that draw it.
    FigureAnchors(std::string baked, std::map<std::string, Vector2D, std::less<>> anchors, std::string drawing = {})
        : m_baked(std::move(baked)), m_drawing(std::move(drawing)), m_anchors(std::move(anchors))
    {
    }

    /// Those of a picture that is not there, which asking for any point reports as missing.
    static FigureAnchors ofMissing(std::string picture);

    /// A SetupError names the drawing, and the line where it begins, when it lacks the anchor.
    Vector2D point(std::string_view name) const;
    Size size(std::string_view name) const
    {
        const Vector2D extent = point(name);
        return {extent.x, extent.y};
    }

private:
    std::string m_baked;
    std::string m_drawing;
    std::map<std::string, Vector2D, std::less<>> m_anchors;
    bool m_isMissing = false;
};

FigureAnchors readFigureAnchors(std::string sheet, const Json& description);
/// Those of a picture, from its file; none when it cannot be read, which the textures report.
FigureAnchors readPictureAnchors(Textures& textures, const std::string& path);
/// Adds a picture drawn in the units of `parent`: its anchor `origin` lies on the parent's origin.
Image& addPictureInPlace(Group& parent, const std::string& path);
/// Where such a picture's centre stands.
Vector2D placeInPlace(Textures& textures, const std::string& path);

/// The names of the anchors, and which of them each figure must give. The baker holds every sheet to its figure's
/// list, so that a kind never asks a drawing for a point that it lacks.
namespace anchor {

inline constexpr std::string_view body = "body";     ///< A size: the width and height of the figure standing.
inline constexpr std::string_view centre = "centre"; ///< The middle of the body, where shots land.
inline constexpr std::string_view eye = "eye";       ///< Where dizziness and blindness show.
inline constexpr std::string_view bar = "bar";       ///< Where the life bar and the floating texts stand.
/// Two opposite corners of the box round its eyes and mouth, brows and big eyes included: what a child looks at to
/// know who it is and how it fares, which nothing of anyone else's may cover.
inline constexpr std::string_view brow = "brow";
inline constexpr std::string_view chin = "chin";
inline constexpr std::string_view muzzle = "muzzle"; ///< Where a robot's shot leaves.
/// A size: what the others touch of the figure as it runs in a pursuit. A creature's is narrower than its drawing, so
/// that a brush of ears or tail is no hit; a robot's ends as far below its top as a runner's foot strip hangs.
inline constexpr std::string_view runner = "runner";

/// The points of a bar's trough, where the edge of its fill stands: with nothing gained, and at the end of the bar.
inline constexpr std::string_view empty = "empty";
inline constexpr std::string_view full = "full";
/// Where the edge of a bar's slider waits, hidden, before it sets off.
inline constexpr std::string_view rest = "rest";
/// The edge that a slider leads with, which shows how far the bar is filled.
inline constexpr std::string_view edge = "edge";

/// In a picture drawn in the units of the group that shows it: that group's origin, by which it is placed.
inline constexpr std::string_view origin = "origin";

/// On a chapter's path: where the button of its level n stands, and where the arrows to its neighbours do.
inline constexpr std::array<std::string_view, 14> levels{"level1",  "level2",  "level3",  "level4", "level5",
                                                         "level6",  "level7",  "level8",  "level9", "level10",
                                                         "level11", "level12", "level13", "level14"};
inline constexpr std::string_view previous = "previous";
inline constexpr std::string_view next = "next";
/// Where a picture has the game write on it: the point that its text is centred on, as a `CenteredTextbox` takes it,
/// and a size, the width that its lines may take and the height of the room they have.
inline constexpr std::string_view text = "text";
inline constexpr std::string_view column = "column";
/// Where the game stands a figure of its own on a picture: its feet.
inline constexpr std::string_view stage = "stage";
/// On the open book: the top of its fold, and the corners of its pages.
inline constexpr std::string_view fold = "fold";
inline constexpr std::string_view pagesTopLeft = "pagesTopLeft";
inline constexpr std::string_view pagesBottomRight = "pagesBottomRight";
/// On a mask in place: the middle of its window.
inline constexpr std::string_view window = "window";

/// The anchors that are sizes, written `size="width height"`; the others are points, written `at="x y"`.
inline constexpr std::array<std::string_view, 3> kSizes{body, runner, column};

/// Where a creature's attack of that number leaves; blasts go off at its feet and need none.
inline constexpr std::array<std::string_view, 4> attackMuzzles{"muzzle1", "muzzle2", "muzzle3", "muzzle4"};

struct Figure {
    std::string_view name; ///< As the sheet's `figure` attribute gives it.
    std::span<const std::string_view> needed;
};

inline constexpr std::array<std::string_view, 6> kRobot{body, centre, eye, brow, chin, muzzle};
inline constexpr std::array<std::string_view, 7> kPursuitRobot{body, centre, eye, brow, chin, muzzle, runner};
inline constexpr std::array<std::string_view, 1> kFood{body}; ///< Its touch box, with room for a finger below.
inline constexpr std::array<std::string_view, 10> kCreature{
    body, centre, eye, brow, chin, bar, runner, attackMuzzles[0], attackMuzzles[1], attackMuzzles[2]};
inline constexpr std::array<std::string_view, 11> kFourShotCreature{
    body, centre, eye, brow, chin, bar, runner, attackMuzzles[0], attackMuzzles[1], attackMuzzles[2], attackMuzzles[3]};

inline constexpr std::array<std::string_view, 2> kTrough{empty, full};
inline constexpr std::array<std::string_view, 3> kSliderTrough{rest, empty, full};
inline constexpr std::array<std::string_view, 1> kSlider{edge};
inline constexpr std::array<std::string_view, 1> kInPlace{origin};

/// A chapter's path is drawn in place, with a node for each of its levels and its arrows.
template <std::size_t Levels, std::size_t Arrows>
constexpr auto chapterPath(std::array<std::string_view, Arrows> arrows)
{
    std::array<std::string_view, 1 + Levels + Arrows> needed{origin};
    std::ranges::copy_n(levels.begin(), Levels, needed.begin() + 1);
    std::ranges::copy(arrows, needed.begin() + 1 + Levels);
    return needed;
}
inline constexpr auto kFirstChapterPath = chapterPath<14>(std::array{next});
inline constexpr auto kChapterPath = chapterPath<13>(std::array{previous, next});
inline constexpr auto kLastChapterPath = chapterPath<13>(std::array{previous});
inline constexpr std::array<std::string_view, 2> kMapBackdrop{text, column}; ///< Its text is the chapter's name.
inline constexpr std::array<std::string_view, 3> kWrittenInPlace{origin, text, column};
inline constexpr std::array<std::string_view, 2> kStagedInPlace{origin, stage};
inline constexpr std::array<std::string_view, 2> kWindowInPlace{origin, window};
inline constexpr std::array<std::string_view, 1> kLabelled{text};
inline constexpr std::array<std::string_view, 1> kStaged{stage};
inline constexpr std::array<std::string_view, 3> kOpenBook{fold, pagesTopLeft, pagesBottomRight};

inline constexpr std::array<Figure, 20> kFigures{{
    {"robot", kRobot},
    {"pursuit robot", kPursuitRobot}, ///< A robot that also runs in a pursuit.
    {"crunch", kCreature},
    {"barka", kFourShotCreature},
    {"ooble", kCreature},
    {"food", kFood},
    {"trough", kTrough},              ///< The mask of a bar that fills.
    {"slider trough", kSliderTrough}, ///< The mask of a bar whose fill a slider leads.
    {"slider", kSlider},
    {"in place", kInPlace},                ///< A picture drawn in the units of the group that shows it.
    {"written in place", kWrittenInPlace}, ///< And the game writes on it.
    {"staged in place", kStagedInPlace},   ///< And the game stands a figure on it.
    {"window in place", kWindowInPlace},   ///< A mask with a window, through which pictures show.
    {"first chapter path", kFirstChapterPath},
    {"chapter path", kChapterPath},
    {"last chapter path", kLastChapterPath},
    {"map backdrop", kMapBackdrop},
    {"open book", kOpenBook}, ///< The desk with the big book open on it.
    {"labelled", kLabelled},  ///< A picture on which the game writes a short word, centred on its `text`.
    {"staged", kStaged},      ///< A picture on which the game pins a picture of its own, centred on its `stage`.
}};

inline const Figure* findFigure(std::string_view name)
{
    const auto found = std::ranges::find(kFigures, name, &Figure::name);
    return found == kFigures.end() ? nullptr : &*found;
}

} // namespace anchor

} // namespace vb
