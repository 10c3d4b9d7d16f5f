#include "level/bataille/LabelLayout.h"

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

struct Place {
    float offset;
    bool clear;
};

/// Up or down, within about a bar's height of its place in sight, the clear place nearest to the one wished for: where
/// it is wished, or one part against a part of the labels laid out before, against a face or at the end of its reach.
/// Farther, it would no longer say whose it is: where nothing is clear, it stays where it is wished, not clear.
Place upOrDownByItsOwner(const Standing& standing, const HeadLabels& labels, float wished,
                         std::span<const HeadLabels> before, std::span<const SeenFace> faces,
                         std::span<const Bounds> heads, const Bounds& sight)
{
    const Attackable& owner = *standing.fighter;
    const Bounds& ownersFigure = standing.figure;
    const Bounds all = whole(labels);
    const float home = intoSight(all.yMin, all.yMax, sight.yMin, sight.yMax);
    const float reach = (labels.bar.isEmpty() ? labels.crown : labels.bar).size().height + 2 * kGap;
    const float highest = std::max(home - reach, sight.yMin - all.yMin);
    const float lowest = std::min(home + reach, sight.yMax - all.yMax);
    wished = std::clamp(wished, std::min(highest, lowest), lowest);
    std::vector<float> places{wished, highest, lowest};
    const auto against = [&](const Bounds& mine, const Bounds& theirs) {
        if (!mine.isEmpty() && !theirs.isEmpty())
            places.insert(places.end(), {theirs.yMin - kGap - mine.yMax, theirs.yMax + kGap - mine.yMin});
    };
    for (const HeadLabels& other : before)
        for (const Bounds* mine : {&labels.bar, &labels.crown})
            for (const Bounds* theirs : {&other.bar, &other.crown})
                against(*mine, *theirs);
    for (const SeenFace& face : faces)
        against(labels.bar, face.area);
    for (const Bounds& head : heads)
        against(labels.bar, head);
    // Off every face if it can be, else off those it must keep off: a creature's bar over a robot behind it moves
    // off the robot's face where there is room, but does not stand faint for it.
    const auto isClear = [&](float place, bool offEveryFace) {
        const HeadLabels there = moved(labels, {0, place});
        return place >= highest && place <= lowest &&
               std::ranges::none_of(before, [&](const HeadLabels& other) { return clash(there, other); }) &&
               std::ranges::none_of(faces,
                                    [&](const SeenFace& face) {
                                        return offEveryFace ? face.owner != &owner && there.bar.overlaps(face.area)
                                                            : liesAcross(owner, ownersFigure, there.bar, face);
                                    }) &&
               std::ranges::none_of(heads, [&](const Bounds& head) { return standsOver(there.bar, head); });
    };
    for (const bool offEveryFace : {true, false}) {
        Place best{wished, false};
        float bestDistance = std::numeric_limits<float>::max();
        for (const float place : places)
            if (const float distance = std::abs(place - wished);
                distance < bestDistance && isClear(place, offEveryFace))
                best = {place, true}, bestDistance = distance;
        if (best.clear)
            return best;
    }
    return {wished, false};
}

} // namespace

bool liesAcross(const Attackable& barOwner, const Bounds& ownersFigure, const Bounds& bar, const SeenFace& face)
{
    const Attackable& faceOwner = *face.owner;
    if (&faceOwner == &barOwner || !bar.overlaps(face.area))
        return false;
    if (barOwner.faction() != Faction::Creatures || faceOwner.position().y >= barOwner.position().y)
        return true;
    if (faceOwner.faction() != Faction::Creatures)
        return false;
    // What shows of a team mate's face behind: above, below and beside the creature's own figure.
    const Bounds& f = face.area;
    const Bounds own = f.intersection(ownersFigure);
    if (own.isEmpty())
        return true;
    const std::array<Bounds, 4> shown{{{f.xMin, f.yMin, f.xMax, own.yMin},
                                       {f.xMin, own.yMax, f.xMax, f.yMax},
                                       {f.xMin, own.yMin, own.xMin, own.yMax},
                                       {own.xMax, own.yMin, f.xMax, own.yMax}}};
    return std::ranges::any_of(shown, [&](const Bounds& part) {
        return part.xMin < part.xMax && part.yMin < part.yMax && bar.overlaps(part);
    });
}

bool standsOver(const Bounds& bar, const Bounds& head)
{
    const float middle = bar.centre().x;
    return bar.overlaps(head) && middle > head.xMin && middle < head.xMax;
}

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
        const Place place = upOrDownByItsOwner(one, labels, driftedBack(fighter->headLabelsOffset().y), laidOut, faces,
                                               othersHeads, sight);
        offset.y = place.offset;
        // Over a robot that nothing shows of, its bar would read as the one's before it.
        const bool hidden = fighter->isAlive() && isRobot &&
                            std::ranges::none_of(faces, [&](const SeenFace& face) { return face.owner == fighter; });
        const Bounds bar = moved(labels, {0, offset.y}).bar;
        using LabelsPlace = Attackable::LabelsPlace;
        LabelsPlace shown = place.clear && !hidden ? LabelsPlace::clear : LabelsPlace::crowded;
        if (shown != LabelsPlace::clear &&
            std::ranges::any_of(othersHeads, [&](const Bounds& head) { return standsOver(bar, head); }))
            shown = LabelsPlace::overAnotherHead;
        fighter->nudgeHeadLabels(offset, shown);
        // Faint labels are in no one's way.
        if (shown == LabelsPlace::clear)
            laidOut.push_back(moved(labels, {0, offset.y}));
        if (const Bounds head = headBand(one); !head.isEmpty())
            heads.push_back(head);
    }
}

} // namespace vb
