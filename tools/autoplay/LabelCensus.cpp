#include "autoplay/LabelCensus.h"

#include "ecran/ModeScene.h"
#include "level/bataille/LevelBataille.h"
#include "level/poursuite/LevelPoursuite.h"
#include "level/survie/LevelSurvie.h"
#include "play/machine/HpBar.h"
#include "play/machine/Personnage.h"
#include "utils/SpriteManager.h"

namespace vb {
namespace {

/// What is drawn over one machine's head, on the screen.
struct Labels {
    const Attackable* owner;
    std::string_view who;
    Bounds bar;
    Bounds crown;
};

/// A fighter's eyes and mouth on the screen, where its drawing puts them, and whether they show.
struct Face {
    const Attackable* owner;
    Bounds area;
    Bounds head; ///< For a creature, the band over it where its own bar stands: any bar there reads as its.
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

/// Drawn at all: a bar coming back by degrees is already seen.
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

void countFacesCovered(std::span<const Labels> all, std::span<const Face> faces, LabelFaults& faults)
{
    for (const Labels& labels : all)
        for (const Face& face : faces)
            if (labels.owner != face.owner && labels.bar.overlaps(face.area))
                note(faults, faults.faces,
                     fmt::format("{}'s bar at {} lies across {}'s face at {}", labels.who, where(labels.bar),
                                 face.owner->name(), where(face.area)));
}

/// Another's bar over a creature's head reads as the creature's: its middle is over the head, not only an end.
void countOverHeads(std::span<const Labels> all, std::span<const Face> faces, LabelFaults& faults)
{
    for (const Labels& labels : all)
        for (const Face& face : faces) {
            const float middle = labels.bar.centre().x;
            if (labels.owner != face.owner && labels.bar.overlaps(face.head) && middle > face.head.xMin &&
                middle < face.head.xMax)
                note(faults, faults.heads,
                     fmt::format("{}'s bar at {} stands over {}'s head at {}", labels.who, where(labels.bar),
                                 face.owner->name(), where(face.head)));
        }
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

/// Between the two corners of its eyes and mouth that its drawing marks, turned the way it faces.
Bounds drawnFace(const Personnage& fighter, SpriteManager& sprites)
{
    const FactoryEntry& kind = fighter.kind();
    const FigureAnchors& anchors = sprites.anchors(std::string(kind.graphics) + "_main");
    const float facing = fighter.facing();
    Bounds face;
    for (const std::string_view corner : {anchor::brow, anchor::chin}) {
        const Vector2D at = anchors.point(corner) * kind.customScale;
        face.include(Bounds::from(fighter.position() + Vector2D{at.x * facing, at.y}, {}));
    }
    return onScreen(fighter, face);
}

/// Whether something drawn after the figure covers the whole of its face, so that nothing of it shows.
bool coveredWhole(const Personnage& fighter, const Bounds& face)
{
    const Group* layer = fighter.sprite().parent();
    if (!layer)
        return true;
    const auto children = layer->children();
    const auto self = std::ranges::find(children, &fighter.sprite(), &std::unique_ptr<DisplayObject>::get);
    return std::any_of(self == children.end() ? children.end() : self + 1, children.end(), [&](const auto& after) {
        const Bounds box = after->isShown() ? after->contentBounds() : Bounds{};
        return box.xMin <= face.xMin && box.yMin <= face.yMin && box.xMax >= face.xMax && box.yMax >= face.yMax;
    });
}

/// A bar that only touches a face's edge is not across it.
Bounds inset(const Bounds& face)
{
    constexpr float kTouch = 0.5F;
    return {face.xMin + kTouch, face.yMin + kTouch, face.xMax - kTouch, face.yMax - kTouch};
}

/// Of the fighters on their feet, the faces that show. Over a creature's, up to its own bar's height over its figure,
/// is its head.
std::vector<Face> facesShown(MachineManager& machines, SpriteManager& sprites)
{
    std::vector<Face> faces;
    for (const Personnage* fighter : machines.list<Personnage>()) {
        if (!fighter->isAlive() || !fighter->sprite().isShown())
            continue;
        const Bounds face = drawnFace(*fighter, sprites);
        if (coveredWhole(*fighter, face))
            continue;
        Bounds head;
        if (const DisplayObject* bar = fighter->lifeBar(); bar && fighter->faction() == Faction::Creatures) {
            const Bounds figure = onScreen(*fighter, fighter->drawnFigure());
            head = {face.xMin, figure.yMin - shownBounds(bar).size().height, face.xMax, face.yMin};
        }
        faces.push_back({fighter, inset(face), inset(head)});
    }
    return faces;
}

} // namespace

LabelFaults labelFaults(MachineManager& machines, SpriteManager& sprites, const Display& display)
{
    const Bounds screen = display.contentBounds();
    LabelFaults faults;
    std::vector<Labels> all;
    for (const Attackable* machine : machines.list<Attackable>()) {
        all.push_back(
            {machine, machine->name(), drawnBounds(machine->lifeBar()), drawnBounds(&machine->marks().crown())});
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
    const std::vector<Face> faces = facesShown(machines, sprites);
    countOverlaps(all, faults);
    countFacesCovered(all, faces, faults);
    countOverHeads(all, faces, faults);
    return faults;
}

LabelFaults labelFaults(HeadlessGame& game)
{
    for (MachineManager* machines :
         {machinesOf<LevelBataille>(game), machinesOf<LevelSurvie>(game), machinesOf<LevelPoursuite>(game)})
        if (machines)
            return labelFaults(*machines, game.game.kit.core.spriteManager, game.platform.display);
    return {};
}

} // namespace vb
