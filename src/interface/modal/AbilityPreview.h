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
    AbilityPreview(Kit& kit, AbilityId ability, std::optional<ShotLook> shot, Vector2D target);

private:
    void bookAnim(int ticks);
    void cast();
    void travel(Sprite& shot);

    Kit& m_kit;
    AbilityId m_ability;
    std::optional<ShotLook> m_shot;
    Vector2D m_target;
    Performer& m_performer;
};

} // namespace vb
