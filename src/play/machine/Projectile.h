#pragma once

#include "play/factory/ShotEntry.h"
#include "play/machine/Attackable.h"

namespace vb {

/// Where a shot goes: after a machine, else to a point, else nowhere.
struct Aim {
    Handle<Attackable> target;
    std::optional<Vector2D> point;
};

/// A shot or a blast. Its body travels along the ground, from feet to feet, while its clip glides from the muzzle to
/// the target's hit point.
class Projectile : public PhysicsBody {
public:
    /// `load` is what it delivers, and its attacker is the host, whom it never hits.
    Projectile(Playfield& field, const ShotEntry& entry, Vector2D at, Hit load, Aim aim = {});

    bool isTraveling() const { return m_isTraveling; }

    /// Where it is seen.
    Vector2D clipPosition() const { return position() + m_clip.position(); }

    void pause() override { m_isPaused = true; }
    void resume() override { m_isPaused = false; }

protected:
    void desactive() override;
    void tick() override;
    void collision(CollisionPhase phase, int selfElement, PhysicsBody& other) override;

private:
    void applyAnimSpecifics();
    void turnClip(Vector2D heading);
    void startTravel();
    void startBlast(const Blast& blast);
    void land();
    void fly();
    void arrive();
    void moveTo(Vector2D place);
    void stop();
    void checkIfTarget(Attackable& other);
    void sendAttackNextTick(Attackable& victim);
    void loseTarget();
    void finish();

    const ShotEntry m_entry;
    const Hit m_load;
    const Vector2D m_origin;
    Group& m_clip;
    Handle<Attackable> m_target;
    Vector2D m_destination;
    Vector2D m_muzzle;
    float m_originDist = 0;
    int m_notMovingCounter = 0;
    const bool m_travels; ///< A blast goes only where its spawn sends it; a shot always goes.
    bool m_isTraveling = false;
    bool m_isPaused = false;
    bool m_isFinished = false;
};

} // namespace vb
