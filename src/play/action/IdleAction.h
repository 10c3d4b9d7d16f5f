#pragma once

#include "play/action/Action.h"

namespace vb {

/// What a machine does when it has nothing to do. A fighter keeps an eye out for a target meanwhile.
class IdleAction : public ActionOf<ActionMachine> {
public:
    explicit IdleAction(ActionMachine& machine);

    void collisionChange(CollisionPhase phase, Personnage& other) override;

private:
    void onResume() override;
    void tick() override;
    bool isFighter() const;

    Personnage* m_fighter;
};

} // namespace vb
