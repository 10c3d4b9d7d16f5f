/*
 * A piece of scrap appears where a robot stood and counts down to one of three ends: touched, it
 * pays its worth to the arena; left too long, it bursts into a projectile that carries an effect;
 * destroyed, it fades out. Each end cancels the countdown first.
 */
#include "play/machine/Collectable.h"

#include "play/Arena.h"
#include "play/Playfield.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/Projectile.h"
#include "play/machine/VaskTracker.h"

namespace vb {
namespace {

constexpr double kFadeMs = 1000;
constexpr int kDimmedTicks = 3;

/// It stays lit for this share of the time left, so it blinks ever faster.
constexpr int kLitFraction = 10;

const ScrapDescription& descriptionIn(const Playfield& field)
{
    return field.items.scrap;
}

} // namespace

Collectable::Collectable(Arena& arena, const VaskTracker& robot)
    : TouchCollect(arena.field(), MachineFactory::scrapmetal(robot.kind()), robot.position()), m_arena(arena),
      m_gain(robot.data().scrap_value),
      m_ticksLeft(static_cast<int>(descriptionIn(field()).enabled_duration * Scheduler::frame_per_tick)),
      m_countdown(scheduler().add(*this, [this] { tick(); }))
{
    anim().xScale = robot.facing();
    if (!arena.isFighting())
        destroy();
}

void Collectable::destroy()
{
    // No longer pending means that an end has already begun, so a repeated call does nothing.
    if (!m_countdown.isPending())
        return;
    m_countdown.cancel();
    disableControls();
    field().tweens.to(*this, sprite(), {.time = kFadeMs, .alpha = 0, .onComplete = [this] { remove(); }});
}

void Collectable::interact()
{
    m_countdown.cancel();
    field().audio.playSFX("sfx/getScrapMetal");
    m_arena.collectScrap(m_gain);
}

void Collectable::tick()
{
    // The lit time is a tenth of what is left, rounded up: 195 ticks give 20, 30 give 3, and the
    // last few give 1, not 0.
    if (--m_ticksLeft <= 0)
        expire();
    else
        m_blinker.tick(sprite(), (m_ticksLeft + kLitFraction - 1) / kLitFraction, kDimmedTicks);
}

void Collectable::expire()
{
    m_countdown.cancel();
    field().audio.playSFX("sfx/scrapExplosion", {.soundId = scheduler().tick()});
    // The damage is left empty, which is not 0: Attackable::deliverEffect drops most effects of a
    // hit whose damage is 0.
    field().machines.add<Projectile>(field(), MachineFactory::scrapmetal_aoe(), position(),
                                     Hit{.effect = descriptionIn(field()).effect});
    vanish();
}

} // namespace vb
