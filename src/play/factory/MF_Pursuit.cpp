/*
 * Supplies the figures of a pursuit and the fragments of an exploding robot. Runners are derived
 * from creature entries, while the pursuer and the robots come from constants.
 */
#include "play/factory/MachineFactory.h"

namespace vb::MachineFactory {
namespace {

constexpr FactoryEntry kChang{.name = "chang", .graphics = "chang", .animList = {.run = "walk"}, .customScale = 0.9F};

// Indexed by the value of PursuitRobot, so the order here must follow that enumeration.
constexpr std::array<FactoryEntry, 4> kRobots{{
    {.name = "vt_1", .graphics = "vasktracker1"},
    {.name = "vt_2", .graphics = "vasktracker2", .animList = {.jump_start = "jumpstart"}},
    {.name = "vt_6", .graphics = "vasktracker6", .customScale = 0.85F},
    {.name = "vt_12", .graphics = "vasktracker12"},
}};

} // namespace

FactoryEntry runner(const FactoryEntry& creature)
{
    FactoryEntry figure = creature;
    // Whatever asks for the walk clip now gets the run.
    figure.animList.walk = figure.animList.run;
    return figure;
}

void fitRunner(FactoryEntry& figure, const FigureAnchors& anchors)
{
    const auto [width, height] = anchors.size(anchor::runner) * figure.customScale;
    // The offset stays 0, so the box ends at the feet, without the finger room that fitTouch()
    // adds.
    figure.touchBox = TouchBox{width, height};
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
        // The three fragments share one speed and differ in their graphics.
        return ShotEntry{.graphics = graphics, .spd = spd, .customScale = 1.25F, .targetFaction = Faction::Creatures};
    };
    return {fragment("scrap"), fragment("scrap2"), fragment("scrap3")};
}

} // namespace vb::MachineFactory
