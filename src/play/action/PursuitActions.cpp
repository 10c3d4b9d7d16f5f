/*
 * The steps of a chase, from running to being caught, falling or reaching the end. Some last for a
 * clip, one for a walk, and those that decide the level report to the Course.
 */
#include "play/action/PursuitActions.h"

#include "play/Course.h"

#include <fmt/format.h>

namespace vb {

void pRunAction::onBegin()
{
    // Other machines can run too, but have no jump to clear.
    if (auto* figure = dynamic_cast<PursuitFigure*>(&m_machine))
        figure->jumpEnCours = false;
    const AnimList& clips = m_machine.animList();
    // A landing plays first after a jump, and a run under way is not restarted.
    if (m_machine.isPlaying(clips.jump_loop))
        m_machine.anim().play(clips.jump_end, {.next = std::string(clips.run)});
    else if (!m_machine.isPlaying(clips.run))
        m_machine.playAnim(clips.run);
}

void VBbeingCatchAction::onBegin()
{
    m_machine.course().pursuerCatchVb();
}

void pDistressAction::onBegin()
{
    m_machine.destroyPhysicBody();
    playToEnd(std::string(m_machine.animList().lose));
}

void pReachLevelEndAction::onTerminate()
{
    m_machine.course().reachLevelEnd();
}

void CatchVBAction::onBegin()
{
    Course& course = m_vb.course();
    course.freezeChase();
    m_vb.sprite().isVisible = false;
    const auto gloat = [this, &course] {
        // Booked on this action, so the level's end is dropped if the action ends first.
        m_machine.scheduler().callLater(*this, Scheduler::frame_per_tick, [&course] { course.reachLevelEnd(); });
    };
    m_machine.playAnim(*this, fmt::format("catch_{}", m_vb.name()), {.onComplete = gloat});
}

void ChangLoseAction::onBegin()
{
    // The clip's end changes nothing, as only arriving in tick() completes this.
    const auto stayDown = [] {};
    m_machine.playAnim(*this, m_machine.animList().lose, {.onComplete = stayDown});
}

void ChangLoseAction::tick()
{
    if (m_machine.stepTowards(m_target))
        complete();
}

void VtpDieAction::onBegin()
{
    m_machine.setAlive(false);
    m_machine.destroyPhysicBody();
    playToEnd(m_deathClip);
}

} // namespace vb
