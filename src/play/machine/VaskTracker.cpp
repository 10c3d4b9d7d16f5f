/*
 * Runs a robot from its entry to its death, choosing targets at random or near at hand. Three
 * counts can make it change: shots fired, checked in tryMove(), and ticks elapsed or spent without
 * a target, both checked in tick(). resetTimeTillChange() restarts the shot and time counts
 * together, so a change by one puts off the other. The aura's marks are added in the constructor
 * and taken off in onDeath().
 */
#include "play/machine/VaskTracker.h"

#include "play/Arena.h"
#include "play/Playfield.h"
#include "play/action/DeadAction.h"
#include "play/action/EnablePhysicAction.h"
#include "play/action/GotoAction.h"
#include "play/action/RandomTargetActions.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/VaskBimble.h"

namespace vb {
namespace {

constexpr double kEntryBoost = 3;

/// How many attacks' time it goes without a target before it picks one anywhere.
constexpr double kPatience = 2;

std::vector<Mark> marksOf(Aura aura)
{
    switch (aura) {
    case Aura::OnGround:
        return {Mark::BadOL, Mark::BadUL};
    case Aura::InFlight:
        return {Mark::BadFly};
    case Aura::None:
        break;
    }
    return {};
}

} // namespace

VaskTracker::VaskTracker(Arena& arena, const RobotEntry& entry, const VtData& data, Vector2D at)
    : Personnage(arena, arena.field().kinds.robot(entry).figure, at, Faction::Robots, data),
      m_entry(arena.field().kinds.robot(entry)), m_data(data)
{
    soundId = data.id;
    noSound = true;
    createHittableBody();
    enableControls();
    resetTimeTillChange();
    for (const Mark mark : marksOf(entry.aura))
        marks().addEffectFX(mark);
}

void VaskTracker::enter(Vector2D arrival)
{
    field().audio.playSFX(walkSound(), {.soundId = soundId});
    addAction<GotoAction>(Priority::kWalkIn, arrival, Gait{.boost = kEntryBoost});
    addAction<EnablePhysicAction>(Priority::kArrival);
    addAction<VTRandomTargetAction>(Priority::kReady);
}

void VaskTracker::tryMove(Personnage& other)
{
    // Zero turns this trigger off. With a value of 3, the first move asked for after the third
    // shot picks a new target instead.
    if (m_data.changeTargetAtk == 0 || m_nbrAttacks < m_data.changeTargetAtk)
        return Personnage::tryMove(other);
    resetTimeTillChange();
    addAction<VTRandomTargetAction>(Priority::kFight);
}

void VaskTracker::determineNewTarget()
{
    // enter() queues a choice of target of its own, so none is made here before the entry ends.
    if (!hasEntered())
        return;
    // A healer has creatures in its range too, and must not mend them.
    if (!isHealer() && nearestOpponent())
        Personnage::determineNewTarget();
    else if (!field().machines.listAlive<VaskBimble>().empty())
        addAction<VTRandomTargetAction>(Priority::kReady);
}

void VaskTracker::createProjectile(Personnage& other)
{
    ++m_nbrAttacks;
    Personnage::createProjectile(other);
}

void VaskTracker::comeToSenses()
{
    Personnage::comeToSenses();
    addAction<VTRandomTargetAction>(Priority::kReady);
}

const ShotEntry& VaskTracker::shot() const
{
    return m_entry.shot;
}

// A change of target clears the queue, so it waits for the end of the entry, however long a stun makes that.
void VaskTracker::tick()
{
    Personnage::tick();
    if (!isAlive() || !hasEntered())
        return;
    // A countdown that starts at zero does not run, so a changeTargetTime of 0 gives no timed
    // change.
    if (m_tickLeftToChange > 0 && --m_tickLeftToChange == 0) {
        resetTimeTillChange();
        changeTarget();
    }
    // With a rate of 1.5 the limit is 3 times frame_per_tick, and the change comes on the tick
    // that passes it. The count moves just while there is no target.
    if (!target() && ++m_idleTicks > atk().rate * kPatience * Scheduler::frame_per_tick) {
        m_idleTicks = 0;
        changeTarget();
    }
}

void VaskTracker::onDeath()
{
    Personnage::onDeath();
    for (const Mark mark : marksOf(m_entry.aura))
        marks().removeEffectFX(mark);
    addAction<DeadAction>(Priority::kDeath);
}

void VaskTracker::resetTimeTillChange()
{
    m_nbrAttacks = 0;
    m_tickLeftToChange = static_cast<int>(std::lround(m_data.changeTargetTime * Scheduler::frame_per_tick));
}

void VaskTracker::changeTarget()
{
    // The queue is cleared before the new action is added, so that the clearing cannot take it
    // too.
    cleanActionStack(Priority::kBelowOrders);
    addAction<VTRandomTargetAction>(Priority::kReady);
}

} // namespace vb
