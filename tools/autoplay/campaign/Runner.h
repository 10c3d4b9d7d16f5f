#pragma once

#include "autoplay/Chase.h"
#include "autoplay/campaign/Forecast.h"

#include <random>

namespace vb {

/// Plays a pursuit as a practised person would: it sizes up each robot a moment after it comes into view, picks the
/// jump that leaves most room for error, and presses a little early or late.
class Runner {
public:
    explicit Runner(HeadlessGame& game);

    /// Runs at least one frame.
    void takeTurn();

private:
    struct Jump {
        int tick = 0;
        int framesDown = 0;
    };

    struct Sighting {
        Handle<const VaskTrackerPoursuite> robot;
        int tick = 0;
        bool isSizedUp = false;
    };

    /// What a stretch of running or a jump is worth, and when the runner is free to jump again.
    struct Outcome {
        double worth = 0;
        int tick = 0;
    };

    int now() const { return m_game.game.core.scheduler.tick(); }
    void look(const LevelPoursuite& level);
    std::optional<Jump> choose(const PersoPoursuite& runner) const;
    Outcome imagineRun(const PersoPoursuite& runner, int tick) const;
    Outcome imagineJump(const PersoPoursuite& runner, Jump jump) const;
    const Track* met(const Bounds& box, int tick, const Track* except = nullptr) const;

    HeadlessGame& m_game;
    Chase m_chase;
    std::minstd_rand m_nerves;
    std::vector<Sighting> m_sightings;
    std::vector<Track> m_tracks;
    std::optional<Jump> m_next;
    bool m_mustThink = false;
};

} // namespace vb
