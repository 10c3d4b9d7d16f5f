#pragma once

#include "internal_data/EffectRecord.h"

#include <array>
#include <memory>

namespace vb {

class MachineManager;
class TimedEffect;

/// The timed effects that run on a machine: at most one that harms it and one that helps it.
class EffectSlots {
public:
    explicit EffectSlots(MachineManager& machines);
    ~EffectSlots();

    /// Effects neither stack nor refresh: one whose slot is taken is dropped.
    void start(std::unique_ptr<TimedEffect> effect);

    /// Ends the effect of that type, if it is running.
    void cancel(EffectType type);
    void cleanAllEffects();

    /// The `effect_value` of the effect of that type, if it is running.
    std::optional<double> valueOf(EffectType type) const;
    bool has(EffectType type) const { return valueOf(type).has_value(); }

private:
    void end(std::unique_ptr<TimedEffect>& slot);

    MachineManager& m_machines;
    std::array<std::unique_ptr<TimedEffect>, 2> m_slots;
};

} // namespace vb
