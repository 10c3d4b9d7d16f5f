/*
 * Directs the runner, the pursuer and the landscape through the stages of a pursuit. Each state
 * gives its orders in enter(), mostly as prioritised actions, and a callback later moves the level
 * on: to the chase once the runner is in, to the level's end once it has cheered, to the reward
 * once the closing story is dismissed. The states keep no progress of their own; what must outlast
 * them, such as how the chase stands, is read from the level.
 */
#include "level/poursuite/state/PursuitStates.h"

#include "interface/Kit.h"
#include "level/poursuite/LevelPoursuite.h"
#include "play/action/AnimationAction.h"
#include "play/action/GotoAction.h"
#include "play/action/PursuitActions.h"
#include "play/action/PursuitPriority.h"
#include "play/action/WinAction.h"

namespace vb::poursuite {

void VBEntry::enter()
{
    m_level.spawnCast();
    // The callback holds the level and not this state, because nextPart() replaces the state while
    // it runs.
    m_level.vbCourant().enter([&level = m_level] { level.nextPart(); });
    m_level.chang().enter();
}

void Pursuit::enter()
{
    // This runs after every pause as well as at the start, so the jump flag is cleared and both
    // get a fresh run action each time.
    m_level.vbCourant().jumpEnCours = false;
    m_level.vbCourant().addAction<pRunAction>(PursuitPriority::kOnGround);
    m_level.chang().addAction<pRunAction>(PursuitPriority::kOnGround);

    Kit& kit = m_level.kit();
    kit.platform.touches.screen.bind(*this, [this](const TouchEvent& event) {
        launchVbJump(event);
        return false;
    });
    // The step is per tick and is multiplied by the ticks of the frame: a frame worth 2 ticks
    // scrolls twice as far as one worth 1, so the pace holds on a slow machine.
    const auto speed = static_cast<float>(m_level.description().speed / Scheduler::frame_per_tick);
    kit.core.scheduler.onFrame.bind(*this, [this, speed](float ticks) { m_level.landscape().scroll(speed * ticks); });
}

void Pursuit::launchVbJump(const TouchEvent& event)
{
    // A runner that is caught cannot start a jump, but the end of a touch still gets through, so a
    // jump begun before the catch can be released.
    if (event.phase == TouchPhase::Began && !m_level.isCaught())
        m_level.vbCourant().jump();
    else if (event.isOver())
        m_level.vbCourant().releaseJump();
}

void Pause::enter()
{
    for (ActionMachine* machine : m_level.field().machines.list<ActionMachine>())
        machine->pause();
    m_level.kit().platform.physics.pause();
}

void Pause::leave()
{
    // With the net thrown, the machines and the physics stay stopped even when the state changes.
    if (m_level.chase() == LevelPoursuite::Chase::Netted)
        return;
    for (ActionMachine* machine : m_level.field().machines.list<ActionMachine>())
        machine->resume();
    m_level.kit().platform.physics.start();
}

void WinState::enter()
{
    const Vector2D middle{m_level.screenSize().width / 2, static_cast<float>(m_level.config().plancher)};
    m_level.vbCourant().addAction<GotoAction>(PursuitPriority::kTakeStage, middle);
    // reachLevelEnd() takes this for a victory only because WinState is still the current state
    // when the cheer reports back.
    m_level.vbCourant().addAction<WinAction>(PursuitPriority::kLastPose, [&level = m_level] { level.reachLevelEnd(); });
}

void LooseState::enter()
{
    m_level.vbCourant().addAction<pDistressAction>(PursuitPriority::kDistress);
    m_level.vbCourant().addAction<pReachLevelEndAction>(PursuitPriority::kLastPose);
    m_level.chang().addAction<AnimationAction>(PursuitPriority::kDistress, m_level.chang().animList().idle);
}

// A slow frame may still owe ticks when the popup opens, so the reward waits for its closing rather than for a tick.
void EndSequence::enter()
{
    Core& core = m_level.kit().core;
    const CreatureKeys& keys = keysOf(m_level.vbCourant().id());
    m_level.hud().showSpecific(core.i18n.getString("end_poursuite", core.i18n.getString(keys.id)),
                               fmt::format("p_{}_end", keys.name));
    core.events.onResumeEvent.bind(*this, [this, &core] {
        // One closing is enough: left bound, every later resume would show the reward again.
        core.events.onResumeEvent.unbind(*this);
        core.scheduler.callLater(*this, 1, [this] {
            m_reward.whenSettled(*this, [this](const Reward& reward) { m_level.hud().showEndGame(reward); });
        });
    });
}

} // namespace vb::poursuite
