#include "level/bataille/LabelLayout.h"

#include "level/bataille/Faces.h"
#include "play/machine/Attackable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace vb {
namespace {

using HeadLabels = Attackable::HeadLabels;

/// Between two fighters' labels, and between a label and the edge of the screen.
constexpr float kGap = 2;

/// How fast labels that were nudged drift back over their heads: half a bar's height a second.
constexpr float kDriftPerFrame = 0.4F;

HeadLabels moved(const HeadLabels& labels, Vector2D by)
{
    const Transform move = Transform::translation(by);
    return {move(labels.bar), move(labels.crown)};
}

Bounds whole(const HeadLabels& labels)
{
    Bounds all = labels.bar;
    all.include(labels.crown);
    return all;
}

bool near(const Bounds& one, const Bounds& other)
{
    return one.xMin < other.xMax + kGap && other.xMin < one.xMax + kGap && one.yMin < other.yMax + kGap &&
           other.yMin < one.yMax + kGap;
}

/// A bar covers no other bar and no marks over another head, and no marks cover another's bar. Two heads' marks may
/// cross, as the figures beneath them do: both only say what ails each.
bool clash(const HeadLabels& one, const HeadLabels& other)
{
    return near(one.bar, other.bar) || near(one.bar, other.crown) || near(one.crown, other.bar);
}

/// For a figure that walks in or out at a side, whose bar and marks go where it goes.
constexpr Bounds kAnywhere{-1e6, -1e6, 1e6, 1e6};

float driftedBack(float offset)
{
    return offset > 0 ? std::max(0.0F, offset - kDriftPerFrame) : std::min(0.0F, offset + kDriftPerFrame);
}

/// As little as it takes to bring it in.
float intoSight(float low, float high, float sightLow, float sightHigh)
{
    if (low < sightLow)
        return sightLow - low;
    return std::min(0.0F, sightHigh - high);
}

/// Across, only the screen's edges move labels.
float acrossInSight(const Bounds& labels, const Bounds& sight)
{
    return intoSight(labels.xMin, labels.xMax, sight.xMin, sight.xMax);
}

/// The marks drawn on a figure that stands by an edge: a shield or a snail a little wider than the figure.
void keepBodyMarksInSight(Attackable& fighter, const Bounds& sight)
{
    const Bounds reach = (fighter.sprite().toParent())(fighter.marks().bodyReach());
    if (reach.isEmpty() || sight.xMax == kAnywhere.xMax)
        return fighter.marks().nudgeBody({});
    fighter.marks().nudgeBody({intoSight(reach.xMin, reach.xMax, sight.xMin, sight.xMax),
                               intoSight(reach.yMin, reach.yMax, sight.yMin, sight.yMax)});
}

/// A face that no one else's life bar lies across, in the units of the layer that its owner stands in.
struct SeenFace {
    const Attackable* owner;
    Bounds area;
};

/// Whether a bar stands over a head's band, and so reads as its: its middle is over the head, not only an end.
bool standsOver(const Bounds& bar, const Bounds& head)
{
    const float middle = bar.centre().x;
    return bar.overlaps(head) && middle > head.xMin && middle < head.xMax;
}

/// The band over a creature's head where its own bar has its place, as wide as its face, from the top of its face up
/// past that place: to a child, any bar there is that creature's. Empty for a robot, and while the creature's bar does
/// not show.
Bounds headBand(const Standing& creature)
{
    Attackable& owner = *creature.fighter;
    if (owner.faction() != Faction::Creatures || !owner.isAlive() || !owner.lifeBar())
        return {};
    // Its bar's own place, not where the bar was nudged: the head stays where it is.
    const Bounds bar = owner.headLabels().bar;
    const Bounds& face = creature.face;
    if (bar.isEmpty() || face.isEmpty())
        return {};
    return {face.xMin, std::min(bar.yMin, face.yMin) - kGap, face.xMax, std::max(bar.yMax, face.yMin)};
}

/// Of the fighters standing, each one's face; but not a robot's that a figure before it hides whole, for nothing shows
/// of it. A creature's face always shows, over whoever stands before it.
std::vector<SeenFace> seenFaces(std::span<const Standing> fighters)
{
    std::vector<SeenFace> faces;
    for (const Standing& one : fighters) {
        if (!one.fighter->isAlive() || one.face.isEmpty())
            continue;
        // What could show of the face: where its own figure is.
        const Bounds shown = one.face.intersection(one.figure);
        const auto hidesIt = [&](const Standing& other) {
            const Bounds& figure = other.figure;
            return other.fighter->position().y > one.fighter->position().y && figure.xMin <= shown.xMin &&
                   figure.yMin <= shown.yMin && figure.xMax >= shown.xMax && figure.yMax >= shown.yMax;
        };
        if (one.fighter->faction() == Faction::Creatures || std::ranges::none_of(fighters, hidesIt))
            faces.push_back({one.fighter, one.face});
    }
    return faces;
}

struct Place {
    float offset;
    bool clear;
};

/// What a fighter's labels must keep off as they move up or down: only what stands beside them across, for they never
/// move across.
struct InTheWay {
    std::vector<const HeadLabels*> labels;
    std::vector<const Bounds*> faces;
    std::vector<const Bounds*> heads;
};

bool besides(const Bounds& one, const Bounds& other)
{
    return one.xMin < other.xMax + kGap && other.xMin < one.xMax + kGap;
}

InTheWay inTheWayOf(const Attackable& owner, const HeadLabels& labels, std::span<const HeadLabels> before,
                    std::span<const SeenFace> faces, std::span<const Bounds> heads)
{
    const Bounds all = whole(labels);
    InTheWay near;
    for (const HeadLabels& other : before)
        if (besides(all, whole(other)))
            near.labels.push_back(&other);
    for (const SeenFace& face : faces)
        if (face.owner != &owner && besides(labels.bar, face.area))
            near.faces.push_back(&face.area);
    for (const Bounds& head : heads)
        if (besides(labels.bar, head))
            near.heads.push_back(&head);
    return near;
}

/// Up or down, the clear place nearest to the one wished for: where it is wished, or one part against a part of the
/// labels laid out before, against a face or at the end of its reach. A robot's reach is about a bar's height from its
/// place in sight, for farther its bar would no longer say whose it is; a creature's bar goes as far as it takes, for
/// it is always drawn and says whose it is by its owner's colour. Where nothing is clear, it stays where it is wished,
/// not clear.
Place upOrDownByItsOwner(const Standing& standing, const HeadLabels& labels, float wished,
                         std::span<const HeadLabels> before, std::span<const SeenFace> faces,
                         std::span<const Bounds> heads, const Bounds& sight)
{
    const Attackable& owner = *standing.fighter;
    const Bounds all = whole(labels);
    const float home = intoSight(all.yMin, all.yMax, sight.yMin, sight.yMax);
    const bool isCreature = owner.faction() == Faction::Creatures;
    const float reach = isCreature ? std::numeric_limits<float>::max()
                                   : (labels.bar.isEmpty() ? labels.crown : labels.bar).size().height + 2 * kGap;
    const float highest = std::max(home - reach, sight.yMin - all.yMin);
    const float lowest = std::min(home + reach, sight.yMax - all.yMax);
    wished = std::clamp(wished, std::min(highest, lowest), lowest);
    const InTheWay near = inTheWayOf(owner, labels, before, faces, heads);
    std::vector<float> places{wished, highest, lowest};
    const auto against = [&](const Bounds& mine, const Bounds& theirs) {
        if (!mine.isEmpty() && !theirs.isEmpty())
            places.insert(places.end(), {theirs.yMin - kGap - mine.yMax, theirs.yMax + kGap - mine.yMin});
    };
    for (const HeadLabels* other : near.labels)
        for (const Bounds* mine : {&labels.bar, &labels.crown})
            for (const Bounds* theirs : {&other->bar, &other->crown})
                against(*mine, *theirs);
    for (const Bounds* face : near.faces)
        against(labels.bar, *face);
    for (const Bounds* head : near.heads)
        against(labels.bar, *head);
    const auto isClear = [&](float place) {
        const HeadLabels there = moved(labels, {0, place});
        return place >= highest && place <= lowest &&
               std::ranges::none_of(near.labels, [&](const HeadLabels* other) { return clash(there, *other); }) &&
               std::ranges::none_of(near.faces, [&](const Bounds* face) { return there.bar.overlaps(*face); }) &&
               std::ranges::none_of(near.heads, [&](const Bounds* head) { return standsOver(there.bar, *head); });
    };
    Place best{wished, false};
    float bestDistance = std::numeric_limits<float>::max();
    for (const float place : places)
        if (const float distance = std::abs(place - wished); distance < bestDistance && isClear(place))
            best = {place, true}, bestDistance = distance;
    return best;
}

} // namespace

void keepLabelsApart(std::span<Attackable* const> fighters, Size screen)
{
    const Bounds inView{kGap, kGap, screen.width - kGap, screen.height - kGap};
    const std::vector<Standing> shown = standing(fighters);
    std::vector<SeenFace> faces = seenFaces(shown);
    // Kept a gap from, but for its top, where the owner's bar ends and a neighbour's may stand level with it.
    for (SeenFace& face : faces)
        face.area = {face.area.xMin - kGap, face.area.yMin, face.area.xMax + kGap, face.area.yMax + kGap};
    std::vector<HeadLabels> laidOut;
    std::vector<Bounds> heads;
    for (const Standing& one : shown) {
        Attackable* fighter = one.fighter;
        const Bounds& figure = one.figure;
        const Bounds& sight = figure.xMin >= 0 && figure.xMax <= screen.width ? inView : kAnywhere;
        keepBodyMarksInSight(*fighter, sight);
        HeadLabels labels = fighter->headLabels();
        if (whole(labels).isEmpty())
            continue;
        Vector2D offset{acrossInSight(whole(labels), sight), 0};
        labels = moved(labels, offset);
        // Only a robot's bar yields the band over a creature's head; the team's keep their place first.
        const bool isRobot = fighter->faction() == Faction::Robots;
        const std::span<const Bounds> othersHeads =
            isRobot ? std::span<const Bounds>(heads) : std::span<const Bounds>();
        const float was = fighter->headLabelsOffset().y;
        const float wished = fighter->headLabelsSettled() ? driftedBack(was) : was;
        const Place place = upOrDownByItsOwner(one, labels, wished, laidOut, faces, othersHeads, sight);
        offset.y = place.offset;
        // Over a robot that nothing shows of, its bar would read as the one's before it.
        const bool hidden = fighter->isAlive() && isRobot &&
                            std::ranges::none_of(faces, [&](const SeenFace& face) { return face.owner == fighter; });
        const bool shows = !isRobot || (place.clear && !hidden);
        fighter->nudgeHeadLabels(offset, shows ? Attackable::LabelsPlace::clear : Attackable::LabelsPlace::noRoom);
        // Labels that are not drawn are in no one's way.
        if (shows)
            laidOut.push_back(moved(labels, {0, offset.y}));
        if (const Bounds head = headBand(one); !head.isEmpty())
            heads.push_back(head);
    }
}

} // namespace vb
