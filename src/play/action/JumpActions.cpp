/*
 * A jump is a rise followed by a fall. The rise adds its boost to the climb on each tick until the
 * figure is above the set height; the fall limits the downward speed and ends at the floor.
 */
#include "play/action/JumpActions.h"

#include "internal_data/descriptions/GameConfig.h"
#include "play/Course.h"
#include "play/Playfield.h"

namespace vb {
namespace {

/// A body comes to rest a hair above the floor.
constexpr float kLandingSlack = 1;

Leap reboundOf(const GameConfig& config)
{
    return {config.sautInitial, config.sautBoost, config.hauteurRebond};
}

} // namespace

void RiseAction::onBegin()
{
    const AnimList& clips = m_machine.animList();
    m_machine.anim().play(clips.jump_start, {.next = std::string(clips.jump_loop)});
    m_machine.setClimb(m_leap.initial);
    m_machine.field().audio.playSFX(m_sound);
}

void RiseAction::tick()
{
    // At exactly the set height it still gets another boost.
    if (m_machine.altitude() > m_leap.hauteur)
        complete();
    else
        m_machine.setClimb(m_machine.climb() + m_leap.boost);
}

pRebondAction::pRebondAction(PursuitFigure& figure)
    : RiseAction(figure, reboundOf(figure.course().config()), "sfx/pursuit_rebound")
{
}

void pJumpDownAction::tick()
{
    const double limiter = m_machine.course().config().sautSpeedLimiter;
    // Falling is a negative climb: with a limiter of 5, -8 becomes -5 while -3 stays.
    if (m_machine.climb() < -limiter)
        m_machine.setClimb(-limiter);
    if (m_machine.altitude() <= kLandingSlack) {
        m_machine.jumpEnCours = false;
        complete();
    }
}

} // namespace vb
