/*
 * Turns the effect carried by a hit into its result on the target. Effects that last are built
 * here and given to the target's EffectSlots, which may drop them; the others change hit points or
 * push the target at once. applyEffect() is the way in, and the helpers above it hold the
 * conditions under which an effect takes.
 */
#include "play/effects/Effects.h"

#include "play/Playfield.h"
#include "play/action/Interrupts.h"
#include "play/effects/TimedEffects.h"
#include "play/machine/Personnage.h"

namespace vb {
namespace {

template <class Effect, class... Args>
void start(Attackable& target, Args&&... args)
{
    if (target.isAlive())
        target.effects().start(std::make_unique<Effect>(target, std::forward<Args>(args)...));
}

// Confusion replaces all that a fighter was going to do, which for a robot still walking in includes getting its range.
void confuse(Attackable& target, const EffectRecord& record)
{
    // Confusion needs a Personnage, so the cast yields null for other targets and they are left as
    // they are.
    auto* fighter = dynamic_cast<Personnage*>(&target);
    if (fighter && fighter->isAlive() && fighter->hasEntered())
        fighter->effects().start(std::make_unique<Confuse>(*fighter, record));
}

void absorb(Attackable& target, const Hit& hit)
{
    if (!target.isAlive())
        return;
    // A hit without damage counts as zero. With 40 damage and an effect_value of 0.5, the target
    // gains 20.
    target.gainHp(hit.damage.value_or(0) * hit.effect->effect_value);
    target.showHealing();
}

void explode(Attackable& target, const EffectRecord& record)
{
    // A running Def_up blocks this entirely instead of reducing it. The loss is a share of
    // hp_value(): 200 at 0.25 costs 50.
    if (target.isAlive() && !target.effects().has(EffectType::Def_up))
        target.loseHp(target.hp_value() * record.effect_value);
}

void heal(Attackable& target, const EffectRecord& record)
{
    const bool isDefence = record.effect_type == EffectType::Heal;
    target.field().audio.playSFX("sfx/effet_heal", {.soundId = target.scheduler().tick()});
    target.gainHp(target.hp_value() * record.effect_value);
    // A Spotheal never starts the cooldown, even if its record has one.
    if (isDefence && record.cooldown_duration)
        target.startDefenceCooldown(*record.cooldown_duration);
    target.showHealing();
    target.print(fmt::format("{} effect SUCCESS => {}", isDefence ? "Heal" : "SpotHeal", target.hp()));
}

void repel(Attackable& target, const Hit& hit)
{
    if (!target.isAlive() || !hit.attacker)
        return;
    // Points from the attacker to the target. Going through the angle drops the distance: an
    // offset of (30, 40) gives the direction (0.6, 0.8), and a strength of 10 makes it (6, 8). Two
    // machines at the same position give an angle of 0, hence a push along positive x, with no
    // division by a zero length.
    const Vector2D away = target.position() - hit.attacker->position();
    const float angle = std::atan2(away.y, away.x);
    const auto strength = static_cast<float>(hit.effect->effect_value);
    target.interrupt<RepelAction>(Priority::kInterrupt, Vector2D{std::cos(angle), std::sin(angle)} * strength);
}

} // namespace

void applyEffect(Attackable& target, const Hit& hit)
{
    // The hit must carry an effect: value() throws if there is none.
    const EffectRecord& record = hit.effect.value();
    switch (record.effect_type) {
    case EffectType::Absorb:
        return absorb(target, hit);
    case EffectType::Blind:
        return start<TimedEffect>(target, record, std::vector{Mark::BlindOL, Mark::BlindUL});
    case EffectType::Confuse:
        return confuse(target, record);
    case EffectType::Def_up:
        return start<Def_up>(target, record);
    case EffectType::Drain:
        return start<Drain>(target, record);
    case EffectType::Explode:
        return explode(target, record);
    case EffectType::Haste:
        return start<Haste>(target, record);
    case EffectType::Heal:
    case EffectType::Spotheal:
        return heal(target, record);
    case EffectType::Repel:
        return repel(target, hit);
    case EffectType::Slow:
        return start<Slow>(target, record);
    case EffectType::Stun:
        return start<Stun>(target, record);
    case EffectType::Weaken:
        return start<TimedEffect>(target, record, std::vector{Mark::Weaken});
    case EffectType::Void:
        return;
    }
}

} // namespace vb
