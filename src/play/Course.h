#pragma once

#include "utils/Scheduler.h"

namespace vb {

class PersoPoursuite;
struct GameConfig;
struct Playfield;

/// What the figures of a pursuit ask of it, and what they tell it.
class Course {
public:
    virtual Playfield& field() = 0;
    virtual const GameConfig& config() const = 0;

    /// The highest point of the field that the HUD leaves in sight, in play units.
    virtual float skyline() const = 0;

    /// Called once a frame with the distance by which the landscape has moved.
    virtual FunctionList& onScroll() = 0;

    /// There from the entry on.
    virtual PersoPoursuite& vbCourant() const = 0;

    /// The runner has no ground left to lose.
    virtual void pursuerCatchVb() = 0;

    /// The net is down, and the runner is in it.
    virtual void freezeChase() = 0;

    virtual void reachLevelEnd() = 0;

protected:
    ~Course() = default;
};

} // namespace vb
