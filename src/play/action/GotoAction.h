#pragma once

#include "platform/Geometry.h"
#include "play/action/Action.h"

namespace vb {

struct Gait {
    double boost = 1;    ///< Times the machine's speed.
    bool noTurn = false; ///< It goes backwards if need be.
};

/// Walks to a point.
class GotoAction : public ActionOf<ActionMachine> {
public:
    GotoAction(ActionMachine& machine, Vector2D target, Gait gait = {})
        : ActionOf(machine), m_target(target), m_gait(gait)
    {
    }

    Vector2D target() const { return m_target; }

protected:
    void onBegin() override;
    void onResume() override;
    void tick() override;
    void onTerminate() override;

    virtual void arrive() { complete(); }

private:
    Vector2D m_target;
    Gait m_gait;
};

} // namespace vb
