#pragma once

namespace vb {

/// The robots that a pursuit level can ask for.
enum class PursuitRobot { Plain, Jumper, Runner, Explosif };

/// What a level may change of a pursuit robot's ways. Each robot minds only its own settings.
struct PursuitParams {
    // The one that explodes.
    double distToExplosion = 600; ///< The x at which it goes off.
    double scrapSpeed = 800;
    double scrapAngle = 5; ///< Degrees above the ground, of the middle fragment.
    double scrapDispersion = 8;

    // The one that jumps.
    double initial = 50;
    double boost = 100;
    double hauteur = 300;
    double delaySaut = 0; ///< Seconds between two jumps.

    // The one that patrols.
    double speed = 300;
    double distance = 100;
};

} // namespace vb
