#pragma once

#include "play/machine/PersoPoursuite.h"

namespace vb {

/// Something that hangs in a runner's way and vanishes when it is touched.
class ItemBonus : public PhysicsBody {
public:
    ItemBonus(Playfield& field, const FactoryEntry& kind, Vector2D at) : PhysicsBody(field, kind, at)
    {
        createSensorBody({.radius = kRadius});
    }

private:
    static constexpr float kRadius = 30;

    void collision(CollisionPhase /*phase*/, int /*selfElement*/, PhysicsBody& other) override
    {
        if (!dynamic_cast<PersoPoursuite*>(&other))
            return;
        destroyPhysicBody();
        remove();
    }
};

} // namespace vb
