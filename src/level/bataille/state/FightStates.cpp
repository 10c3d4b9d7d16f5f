/*
 * Runs the stages of a fight, each handing its work to timers, the scheduler or the creatures'
 * action queues and then returning. `VBEntry` reads the team and moves on after the last taunt,
 * `VTEntry` schedules the robots, `GameState` drives the frames, and `EndSequence` calms the
 * creatures and shows the reward. Scheduled calls are owned by their state, except the robots',
 * which the level owns.
 */
#include "level/bataille/state/FightStates.h"

#include "interface/Kit.h"
#include "level/bataille/FightLevel.h"
#include "play/action/EnablePhysicAction.h"
#include "play/action/GotoAction.h"
#include "play/action/TauntAction.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"

namespace vb {

void VBEntry::enter()
{
    const auto read = [this] {
        DataAccessor& save = m_level.kit().data.dataAccessor;
        // An empty team counts as a failed read, so `walkIn` has at least one creature whose taunt
        // can move the level on.
        return save.attempt([&] {
            m_team = save.getAllVaskBimbles();
            return !m_team.empty();
        });
    };
    m_patience.emplace(m_level.kit().platform.timers, read, [this](SaveOutcome outcome) {
        if (outcome == SaveOutcome::Stored) {
            walkIn();
            return;
        }
        m_level.kit().platform.log.print("The team cannot be read from the save: back to the map");
        m_level.leaveForTheMap();
    });
}

void VBEntry::walkIn()
{
    const auto onTaunted = [state = Handle<VBEntry>(this)] {
        if (state && --state->m_stillEntering == 0)
            state->m_level.nextPart();
    };
    // Set for the whole team before any taunt is queued: with three creatures it goes 3, 2, 1, 0,
    // and only the last calls `nextPart`.
    m_stillEntering = m_team.size();
    for (std::size_t rank = 0; rank < m_team.size(); ++rank) {
        const auto [start, arrival] = m_level.layout().creatureEntry(rank, m_team.size());
        VaskBimble& creature = m_level.spawnCreature(m_team[rank].id, start);
        creature.addAction<GotoAction>(Priority::kWalkIn, arrival);
        creature.addAction<TauntAction>(Priority::kArrival, onTaunted);
        creature.addAction<EnablePhysicAction>(Priority::kReady);
    }
}

void VTEntry::enter()
{
    int number = 0;
    for (const WaveEnemy& enemy : m_wave.enemies) {
        // Captures no `this`, as the state is gone before late robots come; `enemy` refers into
        // the wave, which must outlive the delays. The number is fixed here, so it follows the
        // wave's order whatever the delays.
        const auto spawn = [&level = m_level, &enemy, number = ++number] {
            // A robot still due when the fight is decided stays away.
            if (level.verdict() != Verdict::Undecided)
                return;
            const auto [start, arrival] = level.layout().robotEntry(enemy.position);
            level.spawnEnnemy(*enemy.kind, start, number).enter(arrival);
        };
        m_level.kit().core.scheduler.callLater(m_level, enemy.spawn_delay * Scheduler::frame_per_tick, spawn);
    }
}

void GameState::enter()
{
    m_level.kit().core.scheduler.addToEnd(*this, [this] { m_level.playFrame(); });
}

void EndSequence::enter()
{
    m_level.clearScrap();
    for (VaskBimble* creature : m_level.creatures()) {
        creature->effects().cleanAllEffects();
        creature->standDown();
    }
    m_level.kit().core.scheduler.callLater(*this, m_ticks, [this] {
        // If the claim has settled by now the popup shows at once, otherwise as soon as it does.
        m_reward.whenSettled(*this, [this](const Reward& reward) { m_level.hud().showEndGame(reward); });
    });
}

} // namespace vb
