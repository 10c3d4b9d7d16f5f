#pragma once

#include "internal_data/CreatureId.h"
#include "platform/Clock.h"
#include "play/machine/PursuitFigure.h"

namespace vb {

/// The creature that runs from Chang. It holds one of six places: a stomp wins it one, and a hit costs it one.
class PersoPoursuite : public PursuitFigure {
public:
    /// The x of each place, from the rearmost.
    static constexpr std::array<float, 6> posVb{150, 200, 225, 250, 275, 300};
    static constexpr int kFirstPlace = 3; ///< Where it starts.

    /// Its sensors hang so far below its feet, so that bumping into a robot just after take-off is not a stomp.
    static constexpr float kBodyOffsetY = 20;

    static constexpr int invincibleDuration = kFramesPerSecond;

    PersoPoursuite(Course& course, CreatureId id);

    CreatureId id() const { return m_id; }

    /// Its place, from 1.
    int indexPosVB() const { return m_indexPosVB; }

    /// The robots that it has stomped.
    int nmbHits() const { return m_nmbHits; }

    /// Runs in to its place, takes its body and strikes a pose.
    void enter(std::function<void()> onTaunted);

    /// Does nothing while a jump is under way.
    void jump();

    /// Stops the rise of a jump.
    void releaseJump();

    /// A fragment hits it.
    void receiveAtk(const Hit& hit) override;

protected:
    void tick() override;
    void collision(CollisionPhase phase, int selfElement, PhysicsBody& other) override;

private:
    Vector2D place() const;
    void stumble();
    void gainBonusXP();
    void gainGround();
    void looseGround();
    void setInvicibility(bool on);
    /// Its own shape, pale, over itself.
    void flash(bool on);

    const CreatureId m_id;
    int m_indexPosVB = kFirstPlace;
    int m_nmbHits = 0;
    int m_invincibleTicks = 0;
};

} // namespace vb
