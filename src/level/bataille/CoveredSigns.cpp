#include "level/bataille/CoveredSigns.h"

#include "level/bataille/Faces.h"
#include "platform/display/Textures.h"
#include "play/machine/ItemSurvie.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"

#include <algorithm>
#include <vector>

namespace vb {
namespace {

constexpr Color kFoodColour{255, 226, 90};

/// Once those who stand before what must be seen cover this much of it, those among them that cover a part of it let
/// it show, until they cover less than the lower share: a robot that hops over a creature's edge does not make its
/// outline come and go.
constexpr float kHidingShare = 0.3F;
constexpr float kStillHidingShare = 0.15F;
/// Less than this, and a fighter stands beside it rather than before it.
constexpr float kCoveringShare = 0.08F;

/// Coming and going over a few frames, so that nothing blinks.
constexpr float kStepPerFrame = 0.2F;

/// Over the figure, the life bar and its shadow.
constexpr float kBarRoom = 24;
constexpr float kBarHalfWidth = 30;

/// Past the face, so that the soft edge of the place kept clear, filtered, leaves no trace over it.
constexpr float kClearBeyondFace = 3;

/// The place kept clear, laid over the face and a margin round it: solid over the face, and rounded beyond it with an
/// edge of a pixel or two, so that a line it stops ends in a clean curve rather than fading into a smudge.
constexpr int kSide = 64;
/// As shares of the side: how far the rounded corners stand out from the face, and over how much of that they fade.
constexpr float kMargin = 0.08F;
constexpr float kEdge = 0.03F;

Coverage softSquare()
{
    Coverage ink(static_cast<std::size_t>(kSide * kSide));
    const auto outside = [](int at) {
        const float t = (static_cast<float>(at) + 0.5F) / kSide;
        return std::max({kMargin - t, t - (1 - kMargin), 0.0F});
    };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float fade = (kMargin - std::hypot(outside(x), outside(y))) / kEdge;
            ink[static_cast<std::size_t>(y * kSide + x)] =
                static_cast<std::uint8_t>(255 * std::clamp(fade, 0.0F, 1.0F));
        }
    return ink;
}

/// What one figure or crown shows of those it hides, the farthest first, cut away from its face.
class SignsOver : public DrawnOver {
public:
    SignsOver(Textures& textures, std::shared_ptr<const Texture> softSquare)
        : m_cut(textures), m_softSquare(std::move(softSquare))
    {
    }

    std::vector<CoveredSign> signs;
    Bounds keptClear; ///< In the group's own space.

    void drawOver(Group& group, DrawList& quads, const Transform& toPicture) override
    {
        if (keptClear.isEmpty())
            return drawSigns(group, quads, toPicture);
        m_cut.area.include(group.localBounds());
        m_cut.show(quads, toPicture, 1, [&](DrawList& into, const Transform& toCut) {
            drawSigns(group, into, toCut);
            into.push_back({.texture = m_softSquare.get(),
                            .stamp = m_softSquare->stamp,
                            .placement = placeBox(toCut * Transform::translation(keptClear.centre()),
                                                  Bounds::centred(keptClear.size() * (1 / (1 - 2 * kMargin)))),
                            .blend = BlendMode::DestinationOut});
        });
    }

private:
    void drawSigns(const Group& group, DrawList& quads, const Transform& toPicture) const
    {
        const Transform fromScreen = toPicture * group.toScreen().inverse();
        for (const CoveredSign& sign : signs) {
            if (!sign.figure || !sign.figure->isShown())
                continue;
            const Transform toFigure = fromScreen * sign.figure->toScreen();
            const float opacity = sign.opacity * sign.figure->shownOpacity();
            if (sign.outline)
                sign.outline->show(*sign.figure, quads, toFigure, opacity);
            else
                sign.figure->drawInto(quads, toFigure, opacity);
        }
    }

    DrawnPicture m_cut;
    std::shared_ptr<const Texture> m_softSquare;
};

/// Something that must stay in sight, whoever may stand over it, and what is drawn over whoever does.
struct Sight {
    Bounds area;
    float depth; ///< Whoever stands lower draws in front.
    const Machine* mayCover;
    std::vector<CoveredSign> drawn;
    bool isAFace = false;  ///< A standing creature's face, which marks over another's head must not hide either.
    float hiddenInAll = 0; ///< By all who stand before it, as a share of it.
};

Bounds grown(Bounds box, float by)
{
    return {box.xMin - by, box.yMin - by, box.xMax + by, box.yMax + by};
}

Bounds placed(Bounds box, Vector2D at)
{
    return {box.xMin + at.x, box.yMin + at.y, box.xMax + at.x, box.yMax + at.y};
}

/// What a child must see of a creature on its feet: its life bar and its face. Someone may stand before the rest.
Bounds inSightOf(const VaskBimble& creature)
{
    const float top = -creature.kind().maxHeight;
    Bounds sight = faceOf(creature);
    sight.include(placed({-kBarHalfWidth, top - kBarRoom, kBarHalfWidth, top}, creature.position()));
    return sight;
}

float area(const Bounds& box)
{
    const Size size = box.size();
    return size.width * size.height;
}

/// How much of what must be seen a fighter covers. A wreck lies flat, and a creature that has fallen has nothing
/// left to hide.
float hiddenShare(const Personnage& fighter, const Bounds& figure, const Sight& sight)
{
    if (!fighter.isAlive() || sight.mayCover == &fighter || fighter.position().y <= sight.depth)
        return 0;
    return area(figure.intersection(sight.area)) / std::max(area(sight.area), 1.0F);
}

/// The marks over a head that has been lifted clear of its life bar may lie over the face of someone behind it.
bool crownsBefore(Personnage& fighter, const Sight& sight)
{
    if (!fighter.isAlive() || sight.mayCover == &fighter || fighter.position().y <= sight.depth)
        return false;
    const Bounds crown = fighter.headLabels().crown;
    return !crown.isEmpty() && placed(crown, fighter.headLabelsOffset()).overlaps(sight.area);
}

bool isShownOver(const Group& group, const CoveredSign& sign)
{
    const auto shown = signsOver(group);
    const auto each = std::ranges::find(shown, sign.figure, &CoveredSign::figure);
    return each != shown.end() && each->isWanted;
}

} // namespace

CoveredSigns::CoveredSigns(Textures& textures)
    : m_textures(textures), m_softSquare(textures.make(softSquare(), {kSide, kSide}))
{
}

std::span<const CoveredSign> signsOver(const Group& front)
{
    const auto* over = dynamic_cast<const SignsOver*>(front.drawnOver.get());
    return over ? std::span<const CoveredSign>(over->signs) : std::span<const CoveredSign>();
}

std::shared_ptr<FigureOutline> CoveredSigns::outlineOf(Machine& machine, Color colour)
{
    std::erase_if(m_outlines, [](const auto& each) { return !each.first; });
    const auto known =
        std::ranges::find(m_outlines, &machine.anim(), [](const auto& each) { return each.first.get(); });
    if (known != m_outlines.end())
        return known->second;
    return m_outlines.emplace_back(machine.anim(), std::make_shared<FigureOutline>(m_textures, colour)).second;
}

namespace {

/// What a group hides comes into sight over it, and what it no longer hides goes, a step each frame.
void showOver(Group& group, const std::vector<CoveredSign>& hidden, Textures& textures,
              const std::shared_ptr<const Texture>& softSquare)
{
    auto* over = dynamic_cast<SignsOver*>(group.drawnOver.get());
    if (!over && hidden.empty())
        return;
    if (!over) {
        auto made = std::make_unique<SignsOver>(textures, softSquare);
        over = made.get();
        group.drawnOver = std::move(made);
    }
    std::vector<CoveredSign>& shown = over->signs;
    for (CoveredSign& each : shown) {
        const auto now = std::ranges::find(hidden, each.figure, &CoveredSign::figure);
        each.isWanted = now != hidden.end();
        if (each.isWanted)
            each.depth = now->depth;
        each.opacity = std::clamp(each.opacity + (each.isWanted ? 1 : -1) * kStepPerFrame, 0.0F, 1.0F);
    }
    std::erase_if(shown, [](const CoveredSign& each) { return each.opacity <= 0 || !each.figure; });
    for (const CoveredSign& now : hidden)
        if (std::ranges::find(shown, now.figure, &CoveredSign::figure) == shown.end()) {
            CoveredSign& added = shown.emplace_back(now);
            added.opacity = kStepPerFrame;
            added.isWanted = true;
        }
    std::ranges::stable_sort(shown, {}, &CoveredSign::depth);
    if (shown.empty())
        group.drawnOver.reset();
}

} // namespace

void CoveredSigns::update(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots,
                          std::span<ItemSurvie* const> food)
{
    // A creature that has fallen must be seen lying there until it is gone; a helping may be stood on by its eater. A
    // robot's fall needs no sign: it bursts out around whoever stands before it, and a sign of it over the team would
    // read as the robot coming through them.
    std::vector<Sight> sights;
    for (VaskBimble* creature : creatures) {
        if (!creature->sprite().isVisible)
            continue;
        const float depth = creature->position().y;
        Sight& sight =
            sights.emplace_back(Sight{creature->drawnFigure(),
                                      depth,
                                      creature,
                                      {{creature->anim(), outlineOf(*creature, creature->colour()), depth}}});
        if (creature->isAlive()) {
            sight.area = inSightOf(*creature);
            sight.isAFace = true;
            sight.drawn.push_back({creature->overlay(), nullptr, depth});
        }
    }
    for (ItemSurvie* helping : food) {
        const auto eater = std::ranges::find(creatures, helping->linkedVB(), &VaskBimble::id);
        const float depth = helping->position().y;
        sights.push_back({helping->drawnFigure(),
                          depth,
                          eater != creatures.end() ? *eater : nullptr,
                          {{helping->anim(), outlineOf(*helping, kFoodColour), depth}}});
    }

    std::vector<std::pair<Personnage*, Bounds>> fighters;
    for (VaskTracker* robot : robots)
        fighters.emplace_back(robot, robot->drawnFigure());
    for (VaskBimble* creature : creatures)
        fighters.emplace_back(creature, creature->drawnFigure());
    for (Sight& sight : sights)
        for (const auto& [fighter, figure] : fighters)
            sight.hiddenInAll += hiddenShare(*fighter, figure, sight);

    for (const auto& [fighter, figure] : fighters) {
        std::vector<CoveredSign> byFigure;
        std::vector<CoveredSign> byCrown;
        for (const Sight& sight : sights) {
            const bool wasShown = isShownOver(fighter->anim(), sight.drawn.front());
            if (hiddenShare(*fighter, figure, sight) >= kCoveringShare &&
                sight.hiddenInAll >= (wasShown ? kStillHidingShare : kHidingShare))
                byFigure.insert(byFigure.end(), sight.drawn.begin(), sight.drawn.end());
            if (sight.isAFace && crownsBefore(*fighter, sight))
                byCrown.insert(byCrown.end(), sight.drawn.begin(), sight.drawn.end());
        }
        showOver(fighter->anim(), byFigure, m_textures, m_softSquare);
        if (auto* over = dynamic_cast<SignsOver*>(fighter->anim().drawnOver.get()))
            over->keptClear = fighter->figureToLayer().inverse()(grown(faceOf(*fighter), kClearBeyondFace));
        showOver(fighter->marks().crown(), byCrown, m_textures, m_softSquare);
    }
}

} // namespace vb
