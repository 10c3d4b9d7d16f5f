#include "autoplay/LabelCensus.h"

#include "ecran/ModeScene.h"
#include "level/bataille/LabelLayout.h"
#include "level/bataille/LevelBataille.h"
#include "level/poursuite/LevelPoursuite.h"
#include "level/survie/LevelSurvie.h"
#include "play/machine/HpBar.h"
#include "play/machine/Personnage.h"

namespace vb {
namespace {

/// What is drawn over one machine's head, on the screen.
struct Labels {
    const Attackable* owner;
    std::string_view who;
    Bounds bar;
    Bounds crown;
    Bounds drawnBar; ///< Faint or not.
    Bounds figure;
};

std::string_view nameOf(const DisplayObject& drawn)
{
    const auto* mark = dynamic_cast<const Sprite*>(&drawn);
    return mark ? std::string_view(mark->perso()) : "life bar";
}

std::string where(const Bounds& box)
{
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", box.xMin, box.yMin, box.xMax, box.yMax);
}

Bounds shownBounds(const DisplayObject* object)
{
    return object && object->isShown() ? object->contentBounds() : Bounds{};
}

/// Above what the layout draws labels that find no room, and below what it draws those that do, even as they come back.
constexpr float kFaint = 0.5F;

Bounds plainBounds(const DisplayObject* object)
{
    return object && object->shownOpacity() > kFaint ? shownBounds(object) : Bounds{};
}

Bounds drawnBounds(const DisplayObject* object)
{
    return object && object->shownOpacity() > 0 ? shownBounds(object) : Bounds{};
}

Bounds onScreen(const Attackable& machine, const Bounds& inLayer)
{
    const Group* layer = machine.sprite().parent();
    return layer ? layer->toScreen()(inLayer) : Bounds{};
}

bool inside(const Bounds& box, const Bounds& screen)
{
    return box.xMin >= screen.xMin && box.yMin >= screen.yMin && box.xMax <= screen.xMax && box.yMax <= screen.yMax;
}

void note(LabelFaults& faults, int& count, std::string what)
{
    if (!faults.any())
        faults.first = std::move(what);
    ++count;
}

/// A bar that only touches a face's edge is not across it.
Bounds inset(const Bounds& face)
{
    constexpr float kTouch = 0.5F;
    return {face.xMin + kTouch, face.yMin + kTouch, face.xMax - kTouch, face.yMax - kTouch};
}

void countFacesCovered(std::span<const Labels> all, std::span<const SeenFace> faces, LabelFaults& faults)
{
    for (const Labels& labels : all)
        for (const SeenFace& face : faces)
            if (liesAcross(*labels.owner, labels.figure, labels.bar, face))
                note(faults, faults.faces,
                     fmt::format("{}'s bar at {} lies across {}'s face at {}", labels.who, where(labels.bar),
                                 face.owner->name(), where(face.area)));
}

/// Even faint, another's bar over a creature's head reads as the creature's.
void countOverHeads(std::span<const Labels> all, std::span<const SeenFace> heads, LabelFaults& faults)
{
    for (const Labels& labels : all)
        for (const SeenFace& head : heads)
            if (labels.owner != head.owner && standsOver(labels.drawnBar, head.area))
                note(faults, faults.heads,
                     fmt::format("{}'s bar at {} stands over {}'s head at {}", labels.who, where(labels.drawnBar),
                                 head.owner->name(), where(head.area)));
}

void countOverlaps(std::span<const Labels> all, LabelFaults& faults)
{
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Labels& one = all[i];
        if (one.bar.overlaps(one.crown))
            note(faults, faults.overlaps, fmt::format("{}'s bar and marks cross at {}", one.who, where(one.bar)));
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Labels& other = all[j];
            if (one.bar.overlaps(other.bar) || one.bar.overlaps(other.crown) || one.crown.overlaps(other.bar))
                note(
                    faults, faults.overlaps,
                    fmt::format("{} at {} and {} at {} overlap", one.who, where(one.bar), other.who, where(other.bar)));
        }
    }
}

template <class ModeLevel>
MachineManager* machinesOf(HeadlessGame& game)
{
    auto* scene = game.find<ModeScene<ModeLevel>>();
    return scene ? &scene->level().field().machines : nullptr;
}

} // namespace

LabelFaults labelFaults(MachineManager& machines, const Display& display)
{
    const Bounds screen = display.contentBounds();
    LabelFaults faults;
    std::vector<Labels> all;
    const std::vector<Personnage*> fighters = machines.list<Personnage>();
    const std::vector<Standing> shown = standing(std::vector<Attackable*>(fighters.begin(), fighters.end()));
    std::vector<SeenFace> faces = seenFaces(shown);
    for (SeenFace& face : faces)
        face.area = inset(onScreen(*face.owner, face.area));
    std::vector<SeenFace> heads;
    for (const Standing& one : shown)
        if (const Bounds head = headBand(one); !head.isEmpty())
            heads.push_back({one.fighter, inset(onScreen(*one.fighter, head))});
    for (const Attackable* machine : machines.list<Attackable>()) {
        all.push_back({machine, machine->name(), plainBounds(machine->lifeBar()),
                       plainBounds(&machine->marks().crown()), drawnBounds(machine->lifeBar()),
                       onScreen(*machine, machine->drawnFigure())});
        // A figure that walks in or out at a side takes its bar and its marks along.
        if (const Bounds figure = onScreen(*machine, machine->drawnFigure());
            figure.xMin < screen.xMin || figure.xMax > screen.xMax)
            continue;
        std::vector<const DisplayObject*> drawn = machine->marks().over();
        if (machine->lifeBar())
            drawn.push_back(machine->lifeBar());
        for (const DisplayObject* each : drawn)
            if (const Bounds box = shownBounds(each); !box.isEmpty() && !inside(box, screen))
                note(faults, faults.cuts,
                     fmt::format("{}'s {} at {} is cut", machine->name(), nameOf(*each), where(box)));
    }
    countOverlaps(all, faults);
    countFacesCovered(all, faces, faults);
    countOverHeads(all, heads, faults);
    return faults;
}

LabelFaults labelFaults(HeadlessGame& game)
{
    for (MachineManager* machines :
         {machinesOf<LevelBataille>(game), machinesOf<LevelSurvie>(game), machinesOf<LevelPoursuite>(game)})
        if (machines)
            return labelFaults(*machines, game.platform.display);
    return {};
}

} // namespace vb
