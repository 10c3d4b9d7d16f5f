/*
 * Defines the food items, and the figure and blast of a robot turned to scrap. Food is found by
 * name and then fitted to its drawing, whereas scrap has a fixed touch box and takes its sheet and
 * scale from the robot given.
 */
#include "play/factory/MachineFactory.h"

namespace vb::MachineFactory {
namespace {

constexpr float kFoodFingerRoom = 30;

constexpr FoodEntry food(std::string_view name, std::string_view graphics, CreatureId eater)
{
    return {{.name = name, .graphics = graphics}, eater};
}

constexpr std::array kFoods{
    food("itemFood_crunch", "bouffe_crunch", CreatureId::Crunch),
    food("itemFood_barka", "bouffe_barka", CreatureId::Barka),
    food("itemFood_ooble", "bouffe_ooble", CreatureId::Ooble),
};

constexpr ShotEntry kScrapBlast{.graphics = "explosion",
                                .customScale = 0.85F,
                                .noRotation = true,
                                .blast = Blast{.shape = BlastShape::Dome, .aoeLastingFrames = 6},
                                .targetFaction = Faction::Creatures};

} // namespace

const FoodEntry* findFood(std::string_view name)
{
    const auto found = std::ranges::find(kFoods, name, [](const FoodEntry& kind) { return kind.figure.name; });
    // An unknown name gives null, so callers must test the result. Otherwise the pointer leads
    // into a constant table and stays valid throughout.
    return found == kFoods.end() ? nullptr : &*found;
}

FoodEntry fitted(const FoodEntry& kind, const FigureAnchors& anchors)
{
    FoodEntry food = kind;
    fitTouch(food.figure, anchors, kFoodFingerRoom);
    return food;
}

FactoryEntry scrapmetal(const FactoryEntry& robot)
{
    // The box spans 65 to either side, 85 above the origin and 25 below, and customScale is not
    // applied to it here.
    return {.name = "scrapmetal",
            .graphics = robot.graphics,
            .animList = {.idle = "scrapIdle"},
            .customScale = robot.customScale,
            .touchBox = TouchBox{130, 110, 25}};
}

const ShotEntry& scrapmetal_aoe()
{
    return kScrapBlast;
}

} // namespace vb::MachineFactory
