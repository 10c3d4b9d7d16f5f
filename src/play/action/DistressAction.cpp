/*
 * The creature falls for the length of one clip, and only then does lieDown() start the countdown
 * on which tick() blinks and ends the action.
 */
#include "play/action/DistressAction.h"

#include "play/Arena.h"
#include "utils/Scheduler.h"

namespace vb {
namespace {

constexpr int kBlinkTicks = 2 * Scheduler::frame_per_tick;

} // namespace

void DistressAction::onBegin()
{
    m_machine.stopWalkSound();
    m_machine.anim().play(*this, m_machine.animList().lose, {.onComplete = [this] { lieDown(); }});
}

void DistressAction::tick()
{
    // No count yet means that it is still falling.
    if (!m_ticksLeft)
        return;
    // The last tick completes without blinking.
    if (--*m_ticksLeft == 0)
        complete();
    else
        m_blinker.tick(m_machine.sprite());
}

void DistressAction::lieDown()
{
    m_machine.hideHpBar();
    m_machine.anim().play(m_machine.animList().lose_loop);
    m_ticksLeft = kBlinkTicks;
    m_machine.arena().checkLosing();
}

} // namespace vb
