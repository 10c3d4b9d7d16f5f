#include "play/factory/MachineFactory.h"

namespace vb::MachineFactory {
namespace {

/// Narrower than the drawings, so that a brush of ears or tail is no hit.
constexpr TouchBox kRunnerBox{52, 160};

constexpr FactoryEntry kChang{.name = "chang", .graphics = "chang", .animList = {.run = "walk"}, .customScale = 0.9F};

// A runner's foot strip hangs below its feet, so each box ends as far below the top of its robot's drawing.
constexpr std::array<FactoryEntry, 4> kRobots{{
    {.name = "vt_1", .graphics = "vasktracker1", .touchBox = TouchBox{76, 85}},
    {.name = "vt_2", .graphics = "vasktracker2", .animList = {.jump_start = "jumpstart"}, .touchBox = TouchBox{84, 92}},
    {.name = "vt_6", .graphics = "vasktracker6", .customScale = 0.85F, .touchBox = TouchBox{66, 105}},
    {.name = "vt_12", .graphics = "vasktracker12", .touchBox = TouchBox{84, 92}},
}};

} // namespace

FactoryEntry runner(const FactoryEntry& creature)
{
    FactoryEntry figure = creature;
    figure.animList.walk = figure.animList.run;
    figure.touchBox = kRunnerBox;
    return figure;
}

const FactoryEntry& chang()
{
    return kChang;
}

const FactoryEntry& pursuitRobot(PursuitRobot kind)
{
    return kRobots.at(static_cast<std::size_t>(kind));
}

std::array<ShotEntry, 3> explodingVTProj(float spd)
{
    const auto fragment = [spd](std::string_view graphics) {
        return ShotEntry{.graphics = graphics, .spd = spd, .customScale = 1.25F, .targetFaction = Faction::Creatures};
    };
    return {fragment("scrap"), fragment("scrap2"), fragment("scrap3")};
}

} // namespace vb::MachineFactory
