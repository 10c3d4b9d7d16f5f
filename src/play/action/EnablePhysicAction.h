#pragma once

#include "play/action/WaitAction.h"
#include "play/machine/Personnage.h"

namespace vb {

/// Gives a fighter its range, and waits one tick for the physics to tell who is in it.
class EnablePhysicAction : public WaitAction<Personnage> {
public:
    explicit EnablePhysicAction(Personnage& fighter) : WaitAction(fighter, 1) {}

private:
    void onBegin() override { m_machine.takeFightingBody(); }
};

} // namespace vb
