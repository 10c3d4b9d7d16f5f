/*
 * The creature walks to the food, plays a first clip, swallows, and plays a second. The course
 * remembers how far it got, so that an interrupt resumes at the right stage: before swallowing it
 * walks and starts the clip again, afterwards it just ends. Food that is gone or already eaten
 * ends the action without healing.
 */
#include "play/action/GotoEatAction.h"

#include "play/Playfield.h"
#include "play/machine/Attackable.h"
#include "play/machine/ItemSurvie.h"

namespace vb {
namespace {

EffectRecord mouthful()
{
    return {.type = AbilityType::Defense,
            .target_type = TargetType::Self,
            .effect_type = EffectType::Spotheal,
            .effect_value = 0.1};
}

} // namespace

GotoEatAction::GotoEatAction(Attackable& creature, ItemSurvie& item)
    : GotoAction(creature, item.position()), m_creature(creature), m_item(item)
{
}

void GotoEatAction::onResume()
{
    if (m_course == Course::Swallowed)
        return complete();
    // The clip survived the interrupt, so its callback will still lead to swallow().
    if (m_course == Course::Eating && m_creature.isPlaying(m_creature.animList().eat_begin))
        return;
    m_course = Course::Walking;
    GotoAction::onResume();
}

void GotoEatAction::tick()
{
    // Stepping on while it eats could arrive again and restart the clip.
    if (m_course == Course::Walking)
        GotoAction::tick();
}

void GotoEatAction::arrive()
{
    m_course = Course::Eating;
    m_creature.stopWalkSound();
    m_creature.playAnim(*this, m_creature.animList().eat_begin, {.onComplete = [this] { swallow(); }});
}

// The item is eaten last: that may win the level, which gives the creature other things to do.
void GotoEatAction::swallow()
{
    if (!m_item || m_item->isEaten())
        return complete();
    // Set before the effect, so that an interrupt from here on cannot lead to a second mouthful.
    m_course = Course::Swallowed;
    m_creature.field().audio.playSFX("sfx/gulp");
    m_creature.receiveEffect({.effect = mouthful()});
    m_creature.playAnim(*this, m_creature.animList().eat_end, {.onComplete = [this] { complete(); }});
    m_item->eat();
}

} // namespace vb
