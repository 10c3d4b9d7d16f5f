#pragma once

#include "internal_data/AbilityId.h"
#include "platform/display/Group.h"

namespace vb {

class Performer;
class Sprite;
struct Kit;

/// As much of an attack's shot as it takes to show it outside play.
struct ShotLook {
    std::string graphics;    ///< The character whose clips are "cast", "travel" and "hit".
    Vector2D offset;         ///< From the shooter's feet, at the scale of play.
    bool isBehind = false;   ///< Drawn behind the shooter.
    bool travelsFar = false; ///< Flies to its target; otherwise it plays out where it is cast.
};

/// A creature that uses an ability again and again, so that the player sees it before paying. Its feet are the origin.
class AbilityPreview : public Group {
public:
    /// A shot that plays out where it is cast is drawn smaller if at the creature's scale it would reach out of the
    /// room between `left` and `right` (from the feet), so that it stays clear of what stands beside it.
    struct Room {
        float left;
        float right;
    };

    AbilityPreview(Kit& kit, AbilityId ability, std::optional<ShotLook> shot, Vector2D target, Room room);

private:
    void bookAnim(int ticks);
    void cast();
    void travel(Sprite& shot);
    void fitInRoom(Sprite& shot) const;

    Kit& m_kit;
    AbilityId m_ability;
    std::optional<ShotLook> m_shot;
    Vector2D m_target;
    Room m_room;
    Performer& m_performer;
};

} // namespace vb
