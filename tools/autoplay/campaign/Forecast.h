#pragma once

#include "play/machine/VaskTrackerPoursuite.h"

namespace vb {

class LevelPoursuite;
struct GameConfig;

/// A jump as the bot imagines it. Each frame is a `move`, then a `steer`.
struct Flight {
    double altitude = 0;
    double climb = 0;
    std::optional<Leap> rise;

    void launch(const Leap& leap);
    void move(const GameConfig& config);
    void steer(const GameConfig& config);
    bool hasLanded() const { return !rise && altitude <= 0; }
};

/// Where the bot expects a robot or a fragment to be, tick by tick. The ground is at y 0.
struct Track {
    Handle<const VaskTrackerPoursuite> robot;
    bool isFragment = false;
    int firstTick = 0;
    std::vector<Bounds> boxes;

    int endTick() const { return firstTick + static_cast<int>(boxes.size()); }
    bool touches(const Bounds& box, int tick) const;
};

/// What a practised player reads from a robot's ways: its track, and those of its fragments.
std::vector<Track> forecast(const VaskTrackerPoursuite& robot, const LevelPoursuite& level);

} // namespace vb
