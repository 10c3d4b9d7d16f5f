#pragma once

#include "internal_data/AbilityId.h"
#include "platform/display/Style.h"
#include "play/factory/PursuitRobot.h"
#include "play/factory/ShotEntry.h"
#include "utils/FigureAnchors.h"

namespace vb {

struct CreatureEntry {
    FactoryEntry figure;
    std::array<ShotEntry, 4> shots;

    /// Ticks from the start of each attack or defence to its sound: the frame of the begin clip that shows what is
    /// heard, less one. Without one, an attack sounds as its shot leaves and a defence at once.
    std::array<std::optional<int>, 4> atkSFXDelay;
    std::array<std::optional<int>, 2> defSFXDelay;

    /// How many of its first attacks have clips of their own for aiming upwards.
    int upwardAttacks = 0;

    /// Its own, as bright as its fur in the light: what says whose a sign or a life bar is.
    Color colour;
};

/// The dark fire that marks a boss.
enum class Aura { None, OnGround, InFlight };

struct RobotEntry {
    FactoryEntry figure;
    ShotEntry shot;
    Aura aura = Aura::None;
};

struct FoodEntry {
    FactoryEntry figure;
    CreatureId linkedVB; ///< The only one who eats it.
};

/// The kinds of machine. What they are worth in a fight is in the descriptions, and what their drawings measure is in
/// the drawings: a kind is fitted to its figure's anchors before it is used (see FittedKinds).
namespace MachineFactory {

const CreatureEntry& creature(CreatureId id);

/// By the names that level files use; nothing for an unknown one.
const RobotEntry* findRobot(std::string_view name);
const FoodEntry* findFood(std::string_view name);

/// Gives the figure its touch box (its body, and room for a finger below its feet), its centre, its eyes and its face,
/// scaled as it shows. Returns the height of its body as it shows.
float fitBody(FactoryEntry& figure, const FigureAnchors& anchors, float fingerRoom);
/// Only the touch box of that. Returns the height of the body as it shows.
float fitTouch(FactoryEntry& figure, const FigureAnchors& anchors, float fingerRoom);

/// The kind with its sizes and points taken from its figure's anchors, and scaled as it shows.
RobotEntry fitted(const RobotEntry& kind, const FigureAnchors& anchors);
CreatureEntry fitted(const CreatureEntry& kind, const FigureAnchors& anchors);
FoodEntry fitted(const FoodEntry& kind, const FigureAnchors& anchors);

/// What a robot leaves of itself.
FactoryEntry scrapmetal(const FactoryEntry& robot);
const ShotEntry& scrapmetal_aoe();

/// Ooble's gibberish.
const ShotEntry& proj_charabia();

/// The figures of a pursuit, before they are fitted.
FactoryEntry runner(const FactoryEntry& creature);
const FactoryEntry& chang();
const FactoryEntry& pursuitRobot(PursuitRobot kind);

/// Gives a figure of a pursuit its touch box: its body as it runs, scaled as it shows.
void fitRunner(FactoryEntry& figure, const FigureAnchors& anchors);

/// What an exploding robot throws, lowest first.
std::array<ShotEntry, 3> explodingVTProj(float spd);

} // namespace MachineFactory

} // namespace vb
