/*
 * Carries a hit from its host to a machine or a point, or sets off a blast. The constructor puts
 * the clip at the muzzle and starts the travel at once or after the cast clip; from then on tick()
 * moves the body by landing or flying. Contacts go through checkIfTarget(), which delivers the
 * load. A flight ends in stop(), which plays the hit clip and then calls finish(); a lost target
 * leads to finish() directly. The clip may pass to the target's overlay, so its parent is not
 * always this sprite.
 */
#include "play/machine/Projectile.h"

#include "play/Playfield.h"
#include "play/Rounding.h"
#include "utils/Scheduler.h"

#include <utility>

namespace vb {
namespace {

constexpr float kWholeField = 2000;
constexpr float kCloseEnough = 30;
constexpr int kMostStillTicks = 30;
constexpr double kBlastStrength = 0.5;

FactoryEntry figureOf(const ShotEntry& entry)
{
    return {.graphics = entry.graphics, .animList = {.idle = "travel"}, .customScale = entry.customScale};
}

} // namespace

// With neither target nor point the destination is the starting place, so a flying shot stops on
// its first tick.
Projectile::Projectile(Playfield& field, const ShotEntry& entry, Vector2D at, Hit load, Aim aim)
    : PhysicsBody(field, figureOf(entry), at), m_entry(entry), m_load(std::move(load)), m_origin(at),
      m_clip(animContainer()), m_target(std::move(aim.target)), m_destination(aim.point.value_or(at)),
      m_travels(!entry.blast || aim.point)
{
    if (entry.castLayer == CastLayer::Background)
        field.bgLayer.insert(sprite());
    // A blast that stays where it was set off hits whoever is around; what it was aimed at only chose the moment.
    if (!m_travels)
        m_target = nullptr;
    if (m_target)
        m_target->leavingPlay.bind(*this, [this] { loseTarget(); });
    applyAnimSpecifics();
    if (entry.noCast)
        startTravel();
    else
        anim().play(*this, animList().cast, {.onComplete = [this] { startTravel(); }});
}

void Projectile::desactive()
{
    // The clip may hang in a target's overlay by now, where removing this sprite would leave it
    // behind.
    m_clip.removeSelf();
    PhysicsBody::desactive();
}

void Projectile::tick()
{
    if (!m_isTraveling || m_isPaused)
        return;
    if (m_target)
        m_destination = m_target->position();
    if (m_entry.spd < 0)
        land();
    else
        fly();
}

void Projectile::collision(CollisionPhase phase, int /*selfElement*/, PhysicsBody& other)
{
    auto* met = dynamic_cast<Attackable*>(&other);
    if (phase == CollisionPhase::Began && met && m_load.attacker != met)
        checkIfTarget(*met);
}

void Projectile::applyAnimSpecifics()
{
    const Vector2D aimedAt = m_target ? m_target->hitPoint() : m_destination;
    if (m_load.attacker)
        m_muzzle = {m_entry.offset.x * m_load.attacker->facing(), m_entry.offset.y};
    // Y grows downward, so this is a target below the muzzle. With the origin at 300 and an offset
    // of -40 the muzzle is at 260; a target at 320 flips the clip and puts the muzzle at 340.
    if (m_entry.isVertical && aimedAt.y > m_origin.y + m_muzzle.y) {
        anim().yScale = -1;
        m_muzzle.y = -m_muzzle.y;
    }
    m_clip.setPosition(m_muzzle);
    turnClip(aimedAt - clipPosition());
}

// A clip that goes left is mirrored rather than turned right round, so that it stays the right way up.
void Projectile::turnClip(Vector2D heading)
{
    const float side = heading.x < 0 ? -1 : 1;
    setFacing(side);
    // Multiplying by the side keeps the angle within a quarter turn: a heading of (-10, 10) gives
    // atan2(-10, 10), or -45 degrees, on the mirrored clip.
    if (!m_entry.noRotation)
        m_clip.rotation = std::atan2(heading.y * side, heading.x * side) * kDegreesPerRadian;
}

void Projectile::startTravel()
{
    anim().play(animList().idle);
    if (m_target)
        m_originDist = (m_target->position() - position()).length();
    m_isTraveling = m_travels;
    // The sensor is made here and not in the constructor, so the cast clip plays out before there
    // is anything to touch.
    if (m_entry.blast)
        startBlast(*m_entry.blast);
    else
        createSensorBody({.radius = m_entry.sensorRadius});
}

void Projectile::startBlast(const Blast& blast)
{
    // Read for every shape, so a blast's load must carry an effect even where the range goes
    // unused.
    const auto range = static_cast<float>(m_load.effect.value().effect_range);
    if (blast.shape == BlastShape::Dome)
        specialBodyExplosion();
    else if (blast.shape == BlastShape::Ellipse)
        createSensorBody({.shape = createCircleShape(blast.aoeRadius)});
    else
        createSensorBody({.radius = range < 0 ? kWholeField : range});

    // The body goes one tick before the hit clip starts: with 10 lasting frames it is destroyed
    // after 9 and stop() runs on the tenth.
    scheduler().callLater(*this, blast.aoeLastingFrames - 1, [this] {
        destroyPhysicBody();
        scheduler().callLater(*this, 1, [this] { stop(); });
    });
}

void Projectile::land()
{
    // A negative speed means no flight: the body is put on its destination at once, and stays
    // there until a contact or the count in moveTo() stops it.
    if (m_target && !m_entry.blast) {
        m_clip.setPosition(m_target->kind().hitOrigin);
        turnClip(m_destination - m_origin);
    }
    moveTo(m_destination);
}

void Projectile::fly()
{
    const Vector2D way = m_destination - position();
    const float distance = way.length();
    Vector2D heading = way;
    if (m_target) {
        // The share of the way done, feet to feet: 50 left of 200 gives 0.75. A target farther off
        // than at the start gives 0, which also keeps a zero m_originDist out of the division.
        const float covered = distance < m_originDist ? 1 - distance / m_originDist : 0;
        m_clip.setPosition(m_muzzle + (m_target->kind().hitOrigin - m_muzzle) * covered);
        heading = m_target->hitPoint() - clipPosition();
    }
    const float step = m_entry.spd / Scheduler::frame_per_tick;
    // A distance of zero ends here too, before the division below.
    if (distance <= step || (m_target && heading.length() < kCloseEnough))
        return arrive();
    turnClip(heading);
    moveTo(position() + way * (step / distance));
}

/// The body goes on to the target's feet, to meet it at the next step of the physics.
void Projectile::arrive()
{
    setPosition(m_destination);
    if (m_target)
        m_clip.setPosition(m_target->kind().hitOrigin);
    // A living target is left to the collision, which calls stop() and delivers the hit.
    if (!m_target || !m_target->isAlive())
        stop();
}

void Projectile::moveTo(Vector2D place)
{
    // A move does not reset the count, and the test for equality makes stop() run once from here.
    if (place == position() && ++m_notMovingCounter == kMostStillTicks)
        stop();
    setPosition(place);
}

void Projectile::stop()
{
    m_isTraveling = false;
    // This must come before m_target is cleared, since its overlay takes the clip.
    if (m_target && m_entry.hitEffect == HitEffect::Over) {
        m_target->overlay().insert(m_clip);
        m_clip.setPosition(m_target->kind().hitOrigin);
    }
    m_target = nullptr;
    anim().play(*this, animList().hit, {.onComplete = [this] { finish(); }});
}

void Projectile::checkIfTarget(Attackable& other)
{
    const bool isOfTargetFaction = other.faction() == m_entry.targetFaction;
    if (m_entry.blast) {
        Hit share = m_load;
        // A blast deals half damage, rounded up: 15 becomes 8. A load without damage is still
        // delivered.
        if (share.damage)
            share.damage = roundUp(*share.damage * kBlastStrength);
        if (isOfTargetFaction)
            other.receiveAtk(share);
    } else if (m_target == &other) {
        // The chosen target is hit whatever its faction; others of the target faction are hit in
        // passing and the shot goes on.
        stop();
        sendAttackNextTick(other);
    } else if (isOfTargetFaction) {
        sendAttackNextTick(other);
    }
}

// The call is the victim's: on a busy field its tick may come after the shot has gone.
void Projectile::sendAttackNextTick(Attackable& victim)
{
    scheduler().callLater(victim, 1, [&victim, hit = m_load] { victim.receiveAtk(hit); });
}

/// The clip may be on the target, which would take it along.
void Projectile::loseTarget()
{
    if (m_target)
        print("CONSOLE!");
    // The binding outlasts m_target: stop() clears the pointer, yet the victim may still leave
    // while the hit clip plays on it.
    sprite().insert(m_clip);
    finish();
}

void Projectile::finish()
{
    // Both the end of the hit clip and the loss of the target lead here, and remove() must run
    // once.
    if (std::exchange(m_isFinished, true))
        return;
    m_isTraveling = false;
    m_clip.isVisible = false;
    anim().stop();
    destroyPhysicBody();
    remove();
}

} // namespace vb
