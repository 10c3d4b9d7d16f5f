#pragma once

#include "play/machine/Blinker.h"
#include "play/machine/TouchCollect.h"

namespace vb {

class Arena;
class VaskTracker;

/// The scrap that a robot leaves: worth synapses when it is touched in time, and a blast when it is not.
class Collectable : public TouchCollect {
public:
    Collectable(Arena& arena, const VaskTracker& robot);

    /// Fades away, neither paying nor exploding.
    void destroy();

protected:
    void interact() override;

private:
    void tick();
    void expire();

    Arena& m_arena;
    int m_gain;
    int m_ticksLeft;
    Blinker m_blinker;
    Ticket m_countdown;
};

} // namespace vb
