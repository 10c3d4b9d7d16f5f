#pragma once

#include "internal_data/AbilityId.h"
#include "internal_data/EffectRecord.h"

namespace vb {

/// An attack at this mastery level is mastered.
inline constexpr int kMasteredLevel = 5;

/// An ability at one mastery level, or at one robot level.
struct AbilityStats : EffectRecord {
    int lvl = 0;
    int unlock_cost = 0;         ///< synapses
    double zone_attack_size = 0; ///< reach
    double rate = 0;             ///< seconds between two attacks
};

/// What a creature or a robot is worth at one level.
struct Statistics {
    double hp_value = 0;
    double spd_value = 0; ///< play units a second
    double str_value = 0; ///< damage of an attack
};

/// What creatures and robots share, so that one kind of machine can fight with either.
struct FighterData : Statistics {
    AbilityStats atk;

    void setStatistics(const Statistics& statistics) { Statistics::operator=(statistics); }
};

/// A creature at its present level, with its equipped abilities at their present mastery.
struct VbData : FighterData {
    CreatureId id = CreatureId::Crunch;
    int lvl = 0;
    AbilityId currentAtk; ///< the ability that `atk` describes
    AbilityId currentDef; ///< the ability that `def` describes
    AbilityStats def;
};

/// One robot.
struct VtData : FighterData {
    int id = 0;                  ///< its position in its wave, from 1
    int changeTargetAtk = 0;     ///< attacks after which it picks another target; 0 for never
    double changeTargetTime = 0; ///< seconds after which it picks another target; 0 for never
    int scrap_chance = 0;        ///< percent
    int scrap_value = 0;         ///< synapses
    AbilityStats death;
};

} // namespace vb
