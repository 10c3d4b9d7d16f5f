#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string_view>

namespace vb {

enum class Faction { Creatures, Robots };

/// Which of its character's clips a kind shows for each thing that it does.
struct AnimList {
    std::string_view idle = "idle";
    std::string_view walk = "walk";
    std::string_view hit = "hit";
    std::string_view win = "win";
    std::string_view lose = "lose";
    std::string_view lose_loop = "lose_loop";
    std::string_view lose_scrap = "lose_scrap";
    std::string_view atk_begin = "atk1_begin";
    std::string_view atk_end = "atk1_end";
    std::string_view eat_begin = "eat_begin";
    std::string_view eat_end = "eat_end";
    std::string_view cast = "cast";
    std::string_view run = "run";
    std::string_view jump_start = "jump_start";
    std::string_view jump_loop = "jump_loop";
    std::string_view jump_end = "jump_end";
    std::string_view explose = "explose";
    std::string_view catch_begin = "catch_begin";
};

/// A rectangle that stands on the machine's origin, moved by the offsets.
struct TouchBox {
    float width = 0;
    float height = 0;
    float yOffset = 0;
    float xOffset = 0;

    constexpr Bounds bounds() const { return Bounds::from({xOffset - width / 2, yOffset - height}, {width, height}); }
};

/// The solid oval that keeps fighters apart. Two of them side by side, or one above the other, must fit within the
/// range of either. It is deeper than a footprint: fighters who stood closer one above the other would hide each other.
struct RepulseBox {
    Vector2D radius{46, 30};
    float mass = 1; ///< Kilograms: the heavier, the shorter a push.
};

/// What all machines of a kind have in common. Points are measured from the feet of a figure that faces right.
struct FactoryEntry {
    std::string_view name;
    std::string_view graphics;
    AnimList animList;
    float customScale = 1;
    bool flipX = false;
    double animSpeed = 1;
    std::optional<TouchBox> touchBox;
    float maxHeight = 0; ///< Where the life bar and floating texts stand.
    Vector2D hitOrigin;  ///< Where shots land.
    Vector2D eyes;
    Bounds face;       ///< Its eyes and mouth as its drawing gives them, which nothing of anyone else's may cover.
    float fxScale = 1; ///< Of the status marks, which are drawn for a figure of ordinary size.
    RepulseBox repulseBox;
};

} // namespace vb
