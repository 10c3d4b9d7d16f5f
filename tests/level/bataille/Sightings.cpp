#include "level/bataille/Sightings.h"

#include "autoplay/Fight.h"
#include "play/machine/VaskBimble.h"

#include <cmath>

namespace vb::test {
namespace {

/// Of the figure on show, from the top of its life bar down: its head.
constexpr float kFaceShare = 0.45F;

/// A difference of colour that an eye would notice, on the largest channel.
constexpr int kNoticeable = 24;

/// At least this much of a head must be in view, uncovered.
constexpr double kInView = 0.5;
/// Or this much of the whole figure: its ears, tail and colour say who it is.
constexpr double kBodyInView = 0.35;

/// Out from the edge of a hidden head, in pixels, where a sign of it would lie: a line a child can follow round it.
constexpr int kEdgeReach = 6;
/// This much of that edge, where something stands over it, must show a sign.
constexpr double kEdgeMarked = 0.35;

/// Around its own eyes, as a share of its height: in view, the creature is known.
constexpr float kOwnEyes = 0.15F;
/// Past the corners its drawing names round the eyes and mouth of whoever stands before, in pixels: that face stays
/// readable, and nothing of a sign is asked over it.
constexpr float kFaceReach = 4;

bool differs(Color one, Color other)
{
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) > kNoticeable;
}

/// The frame as it is, and as it would be without the creature, without what stands before its face, and without both.
struct Takes {
    Screenshot shown;
    Screenshot withoutIt;
    Screenshot alone;
    Screenshot withoutEither;
};

/// A disc on the screen.
struct Disc {
    Vector2D centre;
    float radius;
    bool holds(int x, int y) const { return (Vector2D{float(x), float(y)} - centre).length() <= radius; }
};

/// Pixels of a box of the screen, row by row.
class Mask {
public:
    explicit Mask(const Bounds& box)
        : m_left(int(box.xMin)), m_top(int(box.yMin)), m_width(std::max(0, int(box.xMax) - m_left)),
          m_height(std::max(0, int(box.yMax) - m_top)), m_set(static_cast<std::size_t>(m_width * m_height))
    {
    }

    int left() const { return m_left; }
    int top() const { return m_top; }
    int right() const { return m_left + m_width; }
    int bottom() const { return m_top + m_height; }
    bool at(int x, int y) const
    {
        return x >= m_left && y >= m_top && x < right() && y < bottom() && m_set[index(x, y)];
    }
    void set(int x, int y) { m_set[index(x, y)] = true; }
    int count() const { return static_cast<int>(std::ranges::count(m_set, true)); }

    /// Grown by `reach` pixels every way, as a square.
    Mask grown(int reach) const
    {
        Mask wide(*this);
        for (int y = m_top; y < bottom(); ++y)
            for (int x = m_left; x < right(); ++x)
                for (int d = -reach; d <= reach && !wide.at(x, y); ++d)
                    if (at(x + d, y))
                        wide.set(x, y);
        Mask tall(wide);
        for (int y = m_top; y < bottom(); ++y)
            for (int x = m_left; x < right(); ++x)
                for (int d = -reach; d <= reach && !tall.at(x, y); ++d)
                    if (wide.at(x, y + d))
                        tall.set(x, y);
        return tall;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>((y - m_top) * m_width + (x - m_left)); }

    int m_left, m_top, m_width, m_height;
    std::vector<bool> m_set;
};

/// Of its own pixels in a box, the share that nothing covers.
double shareInView(const Takes& takes, const Bounds& box)
{
    int own = 0;
    int inView = 0;
    for (int y = int(box.yMin); y < int(box.yMax); ++y)
        for (int x = int(box.xMin); x < int(box.xMax); ++x)
            if (differs(takes.alone.at(x, y), takes.withoutEither.at(x, y))) {
                ++own;
                inView += !differs(takes.shown.at(x, y), takes.alone.at(x, y));
            }
    return own > 0 ? double(inView) / own : 1;
}

/// Whether a child still finds the creature by its head: most of it or its eyes in view, or, over whatever covers it, a
/// sign that follows the edge of its head. Over the eyes and mouth of whoever stands before it, which nothing may
/// cover, nothing is asked.
bool stillShows(const Takes& takes, const Bounds& face, const Disc& ownEye, std::span<const Bounds> facesBefore)
{
    Mask own(face);
    Mask hidden(face);
    for (int y = own.top(); y < own.bottom(); ++y)
        for (int x = own.left(); x < own.right(); ++x)
            if (differs(takes.alone.at(x, y), takes.withoutEither.at(x, y))) {
                own.set(x, y);
                if (differs(takes.shown.at(x, y), takes.alone.at(x, y)))
                    hidden.set(x, y);
            }
    int eye = 0;
    int eyeInView = 0;
    for (int y = own.top(); y < own.bottom(); ++y)
        for (int x = own.left(); x < own.right(); ++x)
            if (own.at(x, y) && ownEye.holds(x, y)) {
                ++eye;
                eyeInView += !hidden.at(x, y);
            }
    if (own.count() - hidden.count() >= kInView * own.count() || (eye > 0 && eyeInView >= kInView * eye))
        return true;
    const Mask near = hidden.grown(kEdgeReach);
    int edge = 0;
    int marked = 0;
    for (int y = own.top(); y < own.bottom(); ++y)
        for (int x = own.left(); x < own.right(); ++x) {
            const bool isOver = differs(takes.withoutIt.at(x, y), takes.withoutEither.at(x, y));
            if (!near.at(x, y) || own.at(x, y) || !isOver || std::ranges::any_of(facesBefore, [&](const Bounds& box) {
                    return box.contains(Vector2D{float(x) + 0.5F, float(y) + 0.5F});
                }))
                continue;
            ++edge;
            marked += differs(takes.shown.at(x, y), takes.withoutIt.at(x, y));
        }
    return marked >= kEdgeMarked * edge;
}

/// Its head and, all round it, where a sign of its edge would lie.
Bounds faceOf(const VaskBimble& creature, Size screen)
{
    const Bounds all = creature.anim().contentBounds();
    Bounds face{all.xMin - kEdgeReach, all.yMin - kEdgeReach, all.xMax + kEdgeReach,
                all.yMin + kFaceShare * all.size().height};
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

/// Whatever is drawn after the figure, over its face: of a fighter, its body alone. A life bar or a mark laid over a
/// creature says whose it is and hides a strip at most; no sign of the creature is asked over it, and what it covers
/// is not counted as hidden.
std::vector<DisplayObject*> drawnBefore(FightLevel& level, const Group& figure, const Bounds& face)
{
    const auto children = level.field().gameLayer.children();
    const auto self = std::ranges::find(children, &figure, &std::unique_ptr<DisplayObject>::get);
    const auto fighters = level.field().machines.list<Personnage>();
    std::vector<DisplayObject*> before;
    for (auto each = self + 1; each < children.end(); ++each) {
        if (!(*each)->isShown() || !(*each)->contentBounds().overlaps(face))
            continue;
        const auto fighter = std::ranges::find(
            fighters, each->get(), [](const Personnage* one) -> const DisplayObject* { return &one->sprite(); });
        before.push_back(fighter != fighters.end() ? &(*fighter)->anim() : each->get());
    }
    return before;
}

/// On the screen, about a fighter's eye, where its drawing puts it, as a share of its height.
Disc eyeOf(FightLevel& level, const Personnage& fighter, float reach)
{
    const Vector2D eye{fighter.kind().eyes.x * fighter.facing(), fighter.kind().eyes.y};
    return {level.field().gameLayer.toScreen()(fighter.position() + eye),
            reach * fighter.sprite().contentBounds().size().height};
}

/// On the screen, the box from brow to chin that its drawing names, turned the way it faces.
Bounds faceBoxOf(FightLevel& level, const Personnage& fighter)
{
    const Bounds& drawn = fighter.kind().face;
    if (drawn.isEmpty())
        return {};
    const Transform toScreen = level.field().gameLayer.toScreen();
    const float facing = fighter.facing();
    Bounds box;
    for (const Vector2D corner : {Vector2D{drawn.xMin, drawn.yMin}, Vector2D{drawn.xMax, drawn.yMax}})
        box.include(Bounds::from(toScreen(fighter.position() + Vector2D{corner.x * facing, corner.y}), {}));
    return {box.xMin - kFaceReach, box.yMin - kFaceReach, box.xMax + kFaceReach, box.yMax + kFaceReach};
}

std::vector<Bounds> facesAmong(FightLevel& level, std::span<DisplayObject* const> objects)
{
    std::vector<Bounds> faces;
    for (const Personnage* fighter : level.field().machines.list<Personnage>())
        if (fighter->isAlive() && std::ranges::find(objects, &fighter->anim()) != objects.end())
            faces.push_back(faceBoxOf(level, *fighter));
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
        const std::vector<DisplayObject*> before = drawnBefore(*level, figure, face);
        if (before.empty() || face.size().width < 1 || face.size().height < 1)
            continue;
        if (!shown)
            shown = m_game.screenshot();
        // Its body alone: its life bar and marks, which show over whoever stands before it, say nothing of who it is.
        DisplayObject* body = &creature->anim();
        std::vector<DisplayObject*> both = before;
        both.push_back(body);
        const Takes takes{*shown, without(m_game, std::array{body}), without(m_game, before), without(m_game, both)};
        if (shareInView(takes, body->contentBounds().intersection(Bounds::from({}, screen))) < kBodyInView &&
            !stillShows(takes, face, eyeOf(*level, *creature, kOwnEyes), facesAmong(*level, before)))
            lost.emplace_back(creature->name());
    }
    return lost;
}

} // namespace vb::test
