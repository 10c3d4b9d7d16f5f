#pragma once

#include "play/machine/Machine.h"

namespace vb {

/// A machine that the player picks up by touching it.
class TouchCollect : public Machine {
public:
    TouchCollect(Playfield& field, const FactoryEntry& kind, Vector2D at) : Machine(field, kind, at)
    {
        enableControls();
    }

protected:
    /// What picking it up brings.
    virtual void interact() {}

    bool touch(const TouchEvent& event) override
    {
        if (event.phase != TouchPhase::Began)
            return false;
        interact();
        vanish();
        return true;
    }

    /// At once, so that it cannot be picked up again before the frame ends.
    void vanish()
    {
        sprite().isVisible = false;
        remove();
    }
};

/// One that brings nothing.
using Interactive = TouchCollect;

} // namespace vb
