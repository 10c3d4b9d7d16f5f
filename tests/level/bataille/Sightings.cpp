#include "level/bataille/Sightings.h"

#include "autoplay/Fight.h"
#include "level/bataille/CoveredSigns.h"
#include "level/bataille/Faces.h"
#include "play/machine/VaskBimble.h"

#include <cmath>

namespace vb::test {
namespace {

/// Of the figure on show, from the top of its life bar down: its head.
constexpr float kFaceShare = 0.45F;

/// A difference of colour that an eye would notice, on the largest channel.
constexpr int kNoticeable = 24;

/// At least this much of a face must be in view, uncovered or drawn over what covers it.
constexpr double kInView = 0.5;

/// Over what covers it, a sign of the creature is not merely its own picture showing through: this much is left when
/// that is taken away.
constexpr double kOwnResidue = 0.5;
/// Nearly this solid, it is the creature itself with something light, a glow or a spark, before it.
constexpr double kSolid = 0.6;

struct Rgb {
    double r, g, b;
};

Rgb operator-(Color one, Color other)
{
    return {double(one.r) - other.r, double(one.g) - other.g, double(one.b) - other.b};
}

double dot(Rgb one, Rgb other)
{
    return one.r * other.r + one.g * other.g + one.b * other.b;
}

bool differs(Color one, Color other)
{
    const Rgb d = one - other;
    return std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b)}) > kNoticeable;
}

/// The frame as it is, and as it would be without the creature, without what stands before its face, and without both.
struct Takes {
    Screenshot shown;
    Screenshot withoutIt;
    Screenshot alone;
    Screenshot withoutEither;
};

bool liesIn(std::span<const Bounds> areas, int x, int y)
{
    const Vector2D point{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
    return std::ranges::any_of(areas, [&](const Bounds& area) { return area.contains(point); });
}

/// Whether, where something covers the face, the picture shows the creature or a sign of it. Beneath the eyes and
/// mouth of whoever stands before it, which stay readable, nothing is asked.
bool stillShows(const Takes& takes, const Bounds& face, std::span<const Bounds> facesBefore)
{
    int own = 0;
    int covered = 0;
    int drawn = 0;
    double traceOnOwn = 0;
    double ownSquared = 0;
    double traceSquared = 0;
    for (int y = int(face.yMin); y < int(face.yMax); ++y)
        for (int x = int(face.xMin); x < int(face.xMax); ++x) {
            if (!differs(takes.alone.at(x, y), takes.withoutEither.at(x, y)) || liesIn(facesBefore, x, y))
                continue;
            ++own;
            if (!differs(takes.shown.at(x, y), takes.alone.at(x, y)))
                continue;
            ++covered;
            drawn += differs(takes.shown.at(x, y), takes.withoutIt.at(x, y));
            const Rgb trace = takes.shown.at(x, y) - takes.withoutIt.at(x, y);
            const Rgb itself = takes.alone.at(x, y) - takes.withoutEither.at(x, y);
            traceOnOwn += dot(trace, itself);
            ownSquared += dot(itself, itself);
            traceSquared += dot(trace, trace);
        }
    if (own - covered >= kInView * own)
        return true;
    // The part of the trace that is the creature's own picture, faded: a second body seen through the first. The
    // residue is what is left of the trace without it, by least squares.
    const double seenThrough = traceOnOwn / ownSquared;
    const double residue = traceSquared - seenThrough * traceOnOwn;
    const bool isSign = residue >= kOwnResidue * kOwnResidue * traceSquared;
    const int shown = isSign ? drawn : seenThrough >= kSolid ? covered : 0;
    return own - covered + shown >= kInView * own;
}

Bounds faceOf(const VaskBimble& creature, Size screen)
{
    const Bounds all = creature.sprite().contentBounds();
    Bounds face{all.xMin, all.yMin, all.xMax, all.yMin + kFaceShare * all.size().height};
    face = {std::max(face.xMin, 0.0F), std::max(face.yMin, 0.0F), std::min(face.xMax, screen.width),
            std::min(face.yMax, screen.height)};
    return face;
}

/// Takes a picture of the frame with some objects hidden.
Screenshot without(HeadlessGame& game, std::span<DisplayObject* const> hidden)
{
    for (DisplayObject* each : hidden)
        each->isVisible = false;
    Screenshot shot = game.screenshot();
    for (DisplayObject* each : hidden)
        each->isVisible = true;
    return shot;
}

/// Whatever is drawn after the figure, over its face.
std::vector<DisplayObject*> drawnBefore(const Group& field, const Group& figure, const Bounds& face)
{
    const auto children = field.children();
    const auto self = std::ranges::find(children, &figure, &std::unique_ptr<DisplayObject>::get);
    std::vector<DisplayObject*> before;
    for (auto each = self + 1; each < children.end(); ++each)
        if ((*each)->isShown() && (*each)->contentBounds().overlaps(face))
            before.push_back(each->get());
    return before;
}

/// On the screen, the eyes and mouth of the fighters among these objects.
std::vector<Bounds> facesAmong(FightLevel& level, std::span<DisplayObject* const> objects)
{
    std::vector<Bounds> faces;
    const Transform toScreen = level.field().gameLayer.toScreen();
    for (const Personnage* fighter : level.field().machines.list<Personnage>())
        if (fighter->isAlive() && std::ranges::find(objects, &fighter->sprite()) != objects.end())
            faces.push_back(toScreen(faceOf(*fighter)));
    return faces;
}

} // namespace

std::vector<std::string> Sightings::lostFromView()
{
    FightLevel* level = Fight(m_game).levelOnShow();
    if (!level)
        return {};
    const Size screen = m_game.platform.display.contentSize;
    std::optional<Screenshot> shown;
    std::vector<std::string> lost;
    for (VaskBimble* creature : level->creatures()) {
        Group& figure = creature->sprite();
        if (!creature->isAlive() || !figure.isShown())
            continue;
        const Bounds face = faceOf(*creature, screen);
        const std::vector<DisplayObject*> before = drawnBefore(level->field().gameLayer, figure, face);
        if (before.empty() || face.size().width < 1 || face.size().height < 1)
            continue;
        if (!shown)
            shown = m_game.screenshot();
        std::vector<DisplayObject*> both = before;
        both.push_back(&figure);
        const Takes takes{*shown, without(m_game, std::array{static_cast<DisplayObject*>(&figure)}),
                          without(m_game, before), without(m_game, both)};
        if (!stillShows(takes, face, facesAmong(*level, before)))
            lost.emplace_back(creature->name());
    }
    return lost;
}

} // namespace vb::test
