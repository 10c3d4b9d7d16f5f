#pragma once

#include "internal_data/AbilityId.h"
#include "utils/Sprite.h"

namespace vb {

/// A creature on a popup, larger than in play, that shows off its moves and idles between them.
class Performer : public Sprite {
public:
    using Cue = std::function<void()>;

    static constexpr float kScale = 1.25F;

    Performer(Display& display, SpriteManager& sprites, CreatureId creature);

    /// Plays both halves of the ability. `onRelease` comes between them, when an attack's shot leaves.
    void perform(
        AbilityId ability, Cue onIdle, Cue onRelease = [] {});

    /// Plays the clip once.
    void finishWith(std::string_view clip, Cue onIdle);
};

} // namespace vb
