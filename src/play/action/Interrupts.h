#pragma once

#include "play/machine/PhysicsBody.h"

namespace vb {

/// Holds the machine's clip still until the stun that started it dismisses it.
class StunAction : public ActionOf<ActionMachine> {
public:
    using ActionOf::ActionOf;

private:
    void onResume() override;
    void onTerminate() override;
    void onForcedTerminate() override { onTerminate(); }
};

/// The machine slides away, wincing, and then carries on.
class RepelAction : public ActionOf<PhysicsBody> {
public:
    RepelAction(PhysicsBody& machine, Vector2D impulse) : ActionOf(machine), m_impulse(impulse) {}

private:
    void onBegin() override;
    void onResume() override;
    void tick() override;
    void onTerminate() override;

    Vector2D m_impulse;
    int m_ticks = 0;
};

} // namespace vb
