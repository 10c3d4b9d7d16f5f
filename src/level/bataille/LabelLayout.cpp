#include "level/bataille/LabelLayout.h"

#include "play/machine/Attackable.h"

#include <algorithm>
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

/// Up or down, the free place nearest to the one wished for: where it is wished, or one part against a part of the
/// labels laid out before, or against an edge of the screen.
float upOrDownInSight(const HeadLabels& labels, float wished, std::span<const HeadLabels> before, const Bounds& sight)
{
    const Bounds all = whole(labels);
    const float highest = sight.yMin - all.yMin;
    const float lowest = sight.yMax - all.yMax;
    std::vector<float> places{std::clamp(wished, highest, lowest), highest, lowest};
    for (const HeadLabels& other : before)
        for (const Bounds* mine : {&labels.bar, &labels.crown})
            for (const Bounds* theirs : {&other.bar, &other.crown})
                if (!mine->isEmpty() && !theirs->isEmpty())
                    places.insert(places.end(), {theirs->yMin - kGap - mine->yMax, theirs->yMax + kGap - mine->yMin});
    const auto isFree = [&](float place) {
        const HeadLabels there = moved(labels, {0, place});
        return place >= highest && place <= lowest &&
               std::ranges::none_of(before, [&](const HeadLabels& other) { return clash(there, other); });
    };
    float best = places.front();
    float bestDistance = std::numeric_limits<float>::max();
    for (const float place : places)
        if (const float distance = std::abs(place - wished); distance < bestDistance && isFree(place))
            best = place, bestDistance = distance;
    return best;
}

} // namespace

void keepLabelsApart(std::span<Attackable* const> fighters, Size screen)
{
    const Bounds inView{kGap, kGap, screen.width - kGap, screen.height - kGap};
    std::vector<HeadLabels> laidOut;
    for (Attackable* fighter : fighters) {
        if (!fighter->sprite().isVisible)
            continue;
        const Bounds figure = fighter->drawnFigure();
        const Bounds& sight = figure.xMin >= 0 && figure.xMax <= screen.width ? inView : kAnywhere;
        keepBodyMarksInSight(*fighter, sight);
        HeadLabels labels = fighter->headLabels();
        if (whole(labels).isEmpty())
            continue;
        Vector2D offset{acrossInSight(whole(labels), sight), 0};
        labels = moved(labels, offset);
        offset.y = upOrDownInSight(labels, driftedBack(fighter->headLabelsOffset().y), laidOut, sight);
        fighter->nudgeHeadLabels(offset);
        laidOut.push_back(moved(labels, {0, offset.y}));
    }
}

} // namespace vb
