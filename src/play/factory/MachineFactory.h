#pragma once

#include "internal_data/AbilityId.h"
#include "play/factory/PursuitRobot.h"
#include "play/factory/ShotEntry.h"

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

/// The kinds of machine, fitted to their drawings. What they are worth in a fight is in the descriptions.
namespace MachineFactory {

const CreatureEntry& creature(CreatureId id);
const ShotEntry& shot(AbilityId attack);

/// By the names that level files use; nothing for an unknown one.
const RobotEntry* findRobot(std::string_view name);
const FoodEntry* findFood(std::string_view name);

/// What a robot leaves of itself.
FactoryEntry scrapmetal(const FactoryEntry& robot);
const ShotEntry& scrapmetal_aoe();

/// Ooble's gibberish.
const ShotEntry& proj_charabia();

/// The figures of a pursuit. Their touch boxes are the measures of their bodies.
FactoryEntry runner(CreatureId id);
const FactoryEntry& chang();
const FactoryEntry& pursuitRobot(PursuitRobot kind);

/// What an exploding robot throws, lowest first.
std::array<ShotEntry, 3> explodingVTProj(float spd);

} // namespace MachineFactory

} // namespace vb
