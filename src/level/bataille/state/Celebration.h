#pragma once

#include "level/bataille/state/FightStates.h"

#include <vector>

namespace vb {

class VaskBimble;

/// The creatures that are up line up and celebrate, each on the free spot nearest to it. Then the level goes on.
class Celebration : public FightState {
public:
    /// The spots are given by their x.
    Celebration(FightLevel& level, std::vector<float> spots) : FightState(level), m_freeSpots(std::move(spots)) {}

    void enter() override;
    void leave() override;

protected:
    /// Queues what the creature does on its spot, the last of which calls `onCelebrated`.
    virtual void celebrate(VaskBimble& creature, std::function<void()> onCelebrated) = 0;

private:
    float takeSpot(float x);
    void tick();

    std::vector<float> m_freeSpots;
    std::vector<Handle<VaskBimble>> m_celebrating;
    Ticket m_waiting;
};

} // namespace vb
