#pragma once

#include "autoplay/HeadlessGame.h"
#include "level/poursuite/LevelPoursuite.h"

namespace vb {

/// Sets up pursuits in the real game and makes their runner jump by touch, for tests, tour and bots.
class Chase {
public:
    /// Frames for which a finger stays down.
    static constexpr int kTap = 2;
    static constexpr int kHold = 10;

    explicit Chase(HeadlessGame& game) : m_game(game) {}

    /// Runs frames until the scene is in view, with a level of these `<enemy>` elements.
    void open(std::string_view enemies, CreatureId vb = CreatureId::Crunch, int maxHits = 0);

    /// Waits for the opening popup and closes it.
    void start();
    void closePopup();

    /// Throws when no pursuit is in view.
    LevelPoursuite& level() const;
    PersoPoursuite& runner() const { return level().vbCourant(); }

    /// Runs frames until a standing robot is no further ahead of the runner than that, and tells whether one came.
    bool approach(float distance);

    void press();
    void lift();
    void jump(int framesDown);

private:
    Vector2D thumb() const;

    HeadlessGame& m_game;
};

} // namespace vb
