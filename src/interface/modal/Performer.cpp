/*
 * Chains clips so that a move ends in idling: `perform` plays the first half, and `finishWith` the
 * second.
 */
#include "interface/modal/Performer.h"

namespace vb {

Performer::Performer(Display& display, SpriteManager& sprites, CreatureId creature)
    : Sprite(display, sprites, std::string(keysOf(creature).name), "idle")
{
    setScale(kScale);
}

void Performer::perform(AbilityId ability, Cue onIdle, Cue onRelease)
{
    play(ability.clipBase() + "_begin",
         {.onComplete = [this, ability, onIdle = std::move(onIdle), onRelease = std::move(onRelease)] {
             // Called before the second half starts, so a shot appears at the moment between the
             // clips.
             onRelease();
             finishWith(ability.clipBase() + "_end", onIdle);
         }});
}

void Performer::finishWith(std::string_view clip, Cue onIdle)
{
    play(clip, {.next = "idle", .after = std::move(onIdle)});
}

} // namespace vb
