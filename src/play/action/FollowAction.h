#pragma once

#include "play/machine/Personnage.h"

namespace vb {

/// Walks after a target until it is in range.
class FollowAction : public ActionOf<Personnage> {
public:
    FollowAction(Personnage& fighter, Handle<Personnage> target) : ActionOf(fighter), m_target(std::move(target)) {}

    void collisionChange(CollisionPhase phase, Personnage& other) override;

private:
    void onResume() override;
    void tick() override;
    bool hasLostTarget() const { return !m_target || !m_target->isAlive(); }
    void attack(Personnage& other);

    Handle<Personnage> m_target;
};

} // namespace vb
