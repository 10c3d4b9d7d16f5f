/*
 * A fighter waits out the given duration and then resumes the fight with the same target, unless
 * that target leaves the range first.
 */
#pragma once

#include "play/action/WaitAction.h"
#include "play/machine/Personnage.h"

namespace vb {

/// The wait between two shots at one target.
class CooldownAction : public WaitAction<Personnage> {
public:
    CooldownAction(Personnage& fighter, double duree, Personnage& target) : WaitAction(fighter, duree), m_target(target)
    {
    }

    void collisionChange(CollisionPhase phase, Personnage& other) override;

private:
    void onResume() override;
    void onPause() override;
    void onTerminate() override { m_machine.resumeFight(m_target); }

    Handle<Personnage> m_target;
    // Cancelled on pause, so that it cannot halt a later walk.
    Ticket m_standing;
};

} // namespace vb
