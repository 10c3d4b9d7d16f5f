#pragma once

#include "play/action/ClipAction.h"
#include "play/machine/Personnage.h"

namespace vb {

/// Either half of an attack. It also settles what follows, as its target leaves the range or comes back.
class AttackHalf : public ClipAction<Personnage> {
public:
    AttackHalf(Personnage& fighter, Personnage& target) : ClipAction(fighter), m_target(target) {}

    void collisionChange(CollisionPhase phase, Personnage& other) override;

protected:
    Handle<Personnage> m_target;
};

/// The wind-up, at whose end the shot leaves.
class AttackAction : public AttackHalf {
public:
    using AttackHalf::AttackHalf;

private:
    void onBegin() override;
    void onTerminate() override;
    void onForcedTerminate() override;
    void playSound();
};

/// The follow-through.
class AttackEndAction : public AttackHalf {
public:
    using AttackHalf::AttackHalf;

private:
    void onBegin() override { playToEnd(m_machine.atkEndClip()); }
};

} // namespace vb
