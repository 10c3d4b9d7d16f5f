/*
 * Resolves a reference to a character or a sprite into pictures of one sheet, each with an SVG
 * transform and an opacity. A sprite gives a single untransformed picture. A figure takes its
 * parts from a frame of a clip or from a mix of poses, applies the changes written inside the
 * element, and then turns the visible parts into layers in drawing order.
 */
#include "bake/draw/Figure.h"

#include "bake/Library.h"
#include "bake/clip/Animator.h"
#include "bake/clip/Pictures.h"

#include <fmt/core.h>

namespace vb::bake {
namespace {

// Begins with a blank because it is appended to other lists of names. These attributes are let
// through here but not read.
const std::string kGroupAttributes = " transform opacity filter clip-path mask id class style";

Figure readSprite(const Element& sprite, Library& library)
{
    sprite.allowOnly("sheet frame" + kGroupAttributes);
    const Sheet& sheet = library.sheet(sprite.require("sheet"), Detail::Full, sprite.place).sheet;
    return {sheet.name, {{static_cast<size_t>(findPicture(sheet, sprite.require("frame"), sprite.place))}}};
}

Shot shotOfClip(const Element& figure, Animator& animator, const Pose& changes)
{
    const Film& film = animator.film(figure.require("clip"), figure.place);
    // Taken as a copy, so that the changes do not touch the animator's film.
    Shot shot = film[Statement{.place = figure.place}.frame(figure.get("frame", "1"), film.size())];
    blend(shot.parts, changes, 1);
    return shot;
}

Shot shotOfPose(const Element& figure, Animator& animator, const Pose& changes)
{
    Stance stance = animator.poses().mix(split(figure.get("pose", "")), figure.place);
    // The changes enter the stance before the rig flattens it, whereas a clip's frame has its
    // parts worked out already and is changed afterwards.
    impose(stance, changes);
    return {animator.rig().flatten(stance), animator.usualLayers()};
}

Figure::Layer layerOf(const PartState& part)
{
    // SVG applies the rightmost step first: the reference point moves to the origin, so scaling
    // and rotation turn about it. With reference (10, 20), scale 2, no rotation and position (100,
    // 50), the point (15, 20) goes to (5, 0), (10, 0) and then (110, 50).
    const std::string transform =
        fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {})", part[X], part[Y], part[Rotation],
                    part[ScaleX], part[ScaleY], -part[ReferenceX], -part[ReferenceY]);
    return {static_cast<size_t>(part[Picture]), transform, part[Alpha]};
}

} // namespace

Figure readFigure(const Element& reference, Library& library)
{
    if (reference.name == "sprite")
        return readSprite(reference, library);

    reference.allowOnly("character clip frame pose layers" + kGroupAttributes);
    Animator& animator = library.animator(reference.require("character"), reference.place);
    Pose changes;
    // Changes are separated by semicolons or line breaks; blank ones are skipped.
    for (const std::string& line : split(reference.innerText(), ";\n"))
        if (const Words words = split(line); !words.empty())
            animator.poses().addChanges(changes, {.words = words, .place = reference.place});

    // If both are given, the clip is used and the pose is not read.
    Shot shot = (reference.find("clip") ? shotOfClip : shotOfPose)(reference, animator, changes);
    if (const std::string* layers = reference.find("layers"))
        shot.layers = animator.rig().layers(split(*layers), reference.place);

    Figure figure{animator.sheetName()};
    // A part scaled to zero on either axis covers no area and is dropped; a mirrored one, with a
    // negative scale, stays.
    for (size_t layer = 0; layer < shot.layers.size(); ++layer)
        if (const PartState* part = shot.shownOn(layer); part && (*part)[ScaleX] * (*part)[ScaleY] != 0)
            figure.layers.push_back(layerOf(*part));
    return figure;
}

} // namespace vb::bake
