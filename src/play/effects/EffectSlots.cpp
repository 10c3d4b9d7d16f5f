/*
 * Keeps a machine's running effects in two slots. Several types share a slot, so lookups compare
 * the exact type as well, and every ending passes through end().
 */
#include "play/effects/EffectSlots.h"

#include "play/MachineManager.h"
#include "play/effects/TimedEffect.h"

namespace vb {
namespace {

std::size_t slotOf(EffectType type)
{
    return type == EffectType::Def_up || type == EffectType::Haste ? 1 : 0;
}

} // namespace

EffectSlots::EffectSlots(MachineManager& machines) : m_machines(machines) {}

EffectSlots::~EffectSlots() = default;

void EffectSlots::start(std::unique_ptr<TimedEffect> effect)
{
    auto& slot = m_slots[slotOf(effect->record().effect_type)];
    if (slot)
        return;
    // Stored before it starts, so that onStart() already finds the effect through valueOf().
    slot = std::move(effect);
    slot->start();
}

void EffectSlots::cancel(EffectType type)
{
    // Without this test, cancelling Slow would end a Stun that holds the same slot.
    if (has(type))
        end(m_slots[slotOf(type)]);
}

void EffectSlots::cleanAllEffects()
{
    for (auto& slot : m_slots)
        if (slot)
            end(slot);
}

std::optional<double> EffectSlots::valueOf(EffectType type) const
{
    const auto& slot = m_slots[slotOf(type)];
    if (!slot || slot->record().effect_type != type)
        return std::nullopt;
    return slot->record().effect_value;
}

void EffectSlots::end(std::unique_ptr<TimedEffect>& slot)
{
    TimedEffect& ended = *slot;
    // Handed over before effect_end(), so that onEnd() no longer finds the effect in its slot.
    m_machines.bury(std::move(slot));
    ended.effect_end();
}

} // namespace vb
