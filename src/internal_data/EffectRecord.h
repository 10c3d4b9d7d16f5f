#pragma once

#include <optional>
#include <string>

namespace vb {

/// The receiver of an attack flinches; the receiver of a defence does not.
enum class AbilityType { Attack, Defense };

enum class TargetType { Self, Allies, Enemies };

enum class EffectType {
    Absorb,
    Blind,
    Confuse,
    Def_up,
    Drain,
    Explode,
    Haste,
    Heal,
    Repel,
    Slow,
    Spotheal,
    Stun,
    Void,
    Weaken,
};

/// What an attack, a defence, a gadget or a blast does to whoever it reaches, in the one form that machines take.
struct EffectRecord {
    std::string id; ///< of the ability or gadget, when it comes from one
    AbilityType type = AbilityType::Attack;
    TargetType target_type = TargetType::Enemies;
    EffectType effect_type = EffectType::Void;
    double effect_value = 0;                 ///< a factor or an amount, depending on the effect
    double effect_duration = 0;              ///< seconds
    double effect_rate = 0;                  ///< seconds between two steps of a repeated effect
    double effect_range = 0;                 ///< radius of a blast; below 0, the whole field
    int min_effect_trigger_value = 0;        ///< the effect takes when a draw from 0 to 99 reaches this
    std::optional<double> cooldown_duration; ///< seconds before the defence or gadget can be used again
};

} // namespace vb
