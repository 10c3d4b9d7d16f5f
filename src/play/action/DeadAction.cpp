/*
 * The scrap is drawn at the start because the result picks the clip; the scrap itself and the
 * robot's removal wait for the clip's end.
 */
#include "play/action/DeadAction.h"

#include "play/Arena.h"
#include "play/Playfield.h"
#include "play/machine/Collectable.h"

namespace vb {

void DeadAction::onBegin()
{
    Arena& arena = m_machine.arena();
    arena.countKill();
    // With a chance of 30, draws up to 30 leave scrap.
    m_leavesScrap =
        !arena.isLastWaveCleared() && m_machine.field().random.between(1, 100) <= m_machine.data().scrap_chance;
    m_machine.hideHpBar();
    m_machine.field().audio.playSFX("sfx/vt_death");
    const AnimList& clips = m_machine.animList();
    m_machine.anim().play(*this, m_leavesScrap ? clips.lose_scrap : clips.lose, {.onComplete = [this] { complete(); }});
}

void DeadAction::onTerminate()
{
    if (m_leavesScrap)
        m_machine.field().machines.add<Collectable>(m_machine.arena(), m_machine);
    m_machine.remove();
}

} // namespace vb
