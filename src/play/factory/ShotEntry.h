#pragma once

#include "play/factory/FactoryEntry.h"

namespace vb {

enum class CastLayer { Game, Background };

/// Whether the impact stays where the shot stopped, or moves with whoever it hit.
enum class HitEffect { InPlace, Over };

enum class BlastShape {
    Circle,  ///< As wide as its effect's range.
    Ellipse, ///< Of `aoeRadius`.
    Dome,    ///< Of exploding scrap.
};

/// The reach of a shot that hits everybody around it.
struct Blast {
    BlastShape shape = BlastShape::Circle;
    Vector2D aoeRadius;
    int aoeLastingFrames = 2;
};

/// The look, flight and reach of a kind of shot.
struct ShotEntry {
    static constexpr float kInstant = -1;

    std::string_view graphics;
    Vector2D offset; ///< The muzzle of a shooter that faces right.
    float spd = 0;   ///< Play units a second, or kInstant. A blast goes off where it is set off.
    float customScale = 1;
    bool noCast = false;
    bool noRotation = false;
    bool isVertical = false; ///< Upside down when it is aimed downwards.
    CastLayer castLayer = CastLayer::Game;
    HitEffect hitEffect = HitEffect::Over;
    float sensorRadius = 18;
    std::optional<Blast> blast;
    std::optional<Faction> targetFaction; ///< Who is hit besides the target.
};

} // namespace vb
