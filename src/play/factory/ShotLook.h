#pragma once

#include "interface/modal/AbilityPreview.h"
#include "play/factory/FittedKinds.h"

namespace vb {

/// What the purchase popup shows of an ability's shot; a defence has none.
inline std::optional<ShotLook> shotLookOf(SpriteManager& sprites, AbilityId ability)
{
    if (!ability.isAttack())
        return std::nullopt;
    // A shot that lands at once (a negative speed) shows where it is cast, as one that stays there does.
    constexpr float kSlowestFlight = 1;
    FittedKinds kinds(sprites);
    const ShotEntry& shot = kinds.shot(ability);
    return ShotLook{std::string(shot.graphics), shot.offset, shot.castLayer == CastLayer::Background,
                    shot.spd > kSlowestFlight};
}

} // namespace vb
