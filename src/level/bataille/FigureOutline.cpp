#include "level/bataille/FigureOutline.h"

#include "platform/display/Textures.h"

#include <array>
#include <numbers>

namespace vb {
namespace {

/// The dark plum of every figure's own keyline.
constexpr Color kKeyline{51, 33, 46};

/// Out from the edge of the shape, in pixels, each ring over the one before: the figure's colour, which says who it
/// is, between two light bands that stand out of any robot's paint, an orange one included, all held by the dark
/// keyline of the figures. Bold enough to read on the smallest screen, and never so thick that it hides what it is
/// drawn over.
struct Ring {
    float radius;
    enum class Ink : std::uint8_t { Keyline, Light, Own } ink;
};
constexpr std::array kRings{Ring{14, Ring::Ink::Keyline}, Ring{12, Ring::Ink::Light}, Ring{8.5F, Ring::Ink::Own},
                            Ring{5, Ring::Ink::Light}, Ring{2, Ring::Ink::Keyline}};
constexpr float kReach = kRings.front().radius + 1;
/// Of white in the light bands: pale enough to stand out of an orange or yellow robot, with a hint of the figure's
/// own colour.
constexpr float kLightness = 0.8F;
/// Enough that a ring of copies of the shape, each moved that far, leaves no notch in a thin arm or ear.
constexpr int kDirections = 16;

/// Notches narrower than twice this, in pixels, between tufts of fur or fingers, are filled before the line is
/// drawn: the shape is grown by it and then shrunk back.
constexpr float kSmoothing = 12;

/// A fight's clips have a few dozen poses; the ones not seen for longest make room.
constexpr std::size_t kPosesKept = 48;

Color lighter(Color colour)
{
    const auto mix = [](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(channel + (255 - channel) * kLightness));
    };
    return {mix(colour.r), mix(colour.g), mix(colour.b)};
}

} // namespace

FigureOutline::FigureOutline(Textures& textures, Color colour) : m_textures(textures), m_colour(colour) {}

void FigureOutline::show(Group& figure, DrawList& quads, const Transform& toPixels, float opacity)
{
    const float reach = kReach / std::max(toPixels.xAxis.length(), 1e-3F);
    const Bounds shape = figure.localBounds();
    if (shape.isEmpty())
        return;
    m_area.include({shape.xMin - reach, shape.yMin - reach, shape.xMax + reach, shape.yMax + reach});
    const Size pixels = pixelsOver(m_area, toPixels);
    if (pixels.width < 1 || pixels.height < 1)
        return;
    m_drawing.clear();
    figure.drawInto(m_drawing, toPictureOf(m_area, pixels), 1);
    Pose& pose = poseFor(m_drawing, pixels);
    pose.lastShown = ++m_shown;
    const Transform placement = snapToPixels(placeBox(toPixels, m_area), pixels);
    quads.push_back(
        {.texture = pose.outline.get(), .stamp = pose.outline->stamp, .placement = placement, .alpha = opacity});
}

FigureOutline::Pose& FigureOutline::poseFor(const DrawList& drawing, Size pixels)
{
    const auto same = std::ranges::find_if(
        m_poses, [&](const Pose& pose) { return pose.pixels == pixels && pose.drawing == drawing; });
    if (same != m_poses.end())
        return *same;
    Pose* pose = nullptr;
    if (m_poses.size() < kPosesKept) {
        pose = &m_poses.emplace_back(Pose{.shape = m_textures.make(MaskedLayer{}, {}),
                                          .widened = m_textures.make(MaskedLayer{}, {}),
                                          .smooth = m_textures.make(MaskedLayer{}, {}),
                                          .outline = m_textures.make(MaskedLayer{}, {})});
    } else {
        pose = &*std::ranges::min_element(m_poses, {}, &Pose::lastShown);
    }
    pose->drawing = drawing;
    pose->pixels = pixels;
    paint(*pose);
    return *pose;
}

namespace {

/// The quad `flat` moved `by` pixels in each of the directions, one after the other.
void ringOf(DrawList& quads, const Quad& flat, float by)
{
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
        Quad moved = flat;
        moved.placement.origin = moved.placement.origin + Vector2D{std::cos(angle), std::sin(angle)} * by;
        quads.push_back(moved);
    }
}

/// A texture drawn from `quads`, in the pose's pixels.
void settle(Textures& textures, Texture& texture, Size pixels, DrawList& quads, Quad& flat)
{
    std::get<MaskedLayer>(texture.source).quads = std::move(quads);
    texture.size = pixels;
    texture.stamp = textures.nextStamp();
    flat = {.texture = &texture, .stamp = texture.stamp, .placement = Transform::scaling(pixels.width, pixels.height)};
}

} // namespace

// The shape in white; then smoothed, grown and shrunk back by copies of it moved every way; then that smooth shape
// moved a little in every direction, ring by ring, widest first; last the smooth shape itself is cut out, so that
// whoever stands before keeps its own colours inside the line.
void FigureOutline::paint(Pose& pose)
{
    const Size pixels = pose.pixels;
    const Transform whole = Transform::scaling(pixels.width, pixels.height);
    Quad flat;

    DrawList quads = pose.drawing;
    quads.push_back({.placement = whole, .blend = BlendMode::SourceIn});
    settle(m_textures, *pose.shape, pixels, quads, flat);

    quads = {flat};
    ringOf(quads, flat, kSmoothing / 2);
    ringOf(quads, flat, kSmoothing);
    settle(m_textures, *pose.widened, pixels, quads, flat);

    // What the grown shape would not cover all round, a step in, goes; so does the border, which no step can keep.
    quads = {flat};
    Quad cut = flat;
    cut.blend = BlendMode::DestinationIn;
    ringOf(quads, cut, kSmoothing);
    for (const Bounds& edge : {Bounds{0, 0, pixels.width, kSmoothing}, Bounds{0, 0, kSmoothing, pixels.height},
                               Bounds{0, pixels.height - kSmoothing, pixels.width, pixels.height},
                               Bounds{pixels.width - kSmoothing, 0, pixels.width, pixels.height}})
        quads.push_back({.placement = placeBox(Transform{}, edge), .blend = BlendMode::DestinationOut});
    settle(m_textures, *pose.smooth, pixels, quads, flat);

    const std::array<Color, 3> inks{kKeyline, lighter(m_colour), m_colour};
    quads.clear();
    for (const Ring& ring : kRings) {
        flat.tint = inks.at(static_cast<std::size_t>(ring.ink));
        ringOf(quads, flat, ring.radius);
    }
    flat.tint = {};
    flat.blend = BlendMode::DestinationOut;
    quads.push_back(flat);
    settle(m_textures, *pose.outline, pixels, quads, flat);
}

} // namespace vb
