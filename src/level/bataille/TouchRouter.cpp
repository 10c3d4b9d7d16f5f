/*
 * Keeps hold of one creature and turns the finger's way over the field into an order for it.
 * Machines collect as hits of the current event, then touch() asks them and, unless one consumes
 * the event, moves the drag on or drops it. Touches only set the goal, the drag point and whether
 * a path shows; tick() draws from these. With no creature held, a short tap on food or a robot
 * gives the order instead.
 */
#include "level/bataille/TouchRouter.h"

#include "interface/Kit.h"
#include "level/bataille/FightLevel.h"
#include "play/action/IdleAction.h"
#include "play/machine/ItemSurvie.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"

#include <utility>

namespace vb {
namespace {

constexpr int kCreatureTapTicks = 10;
constexpr int kTapTicks = 20;

} // namespace

TouchRouter::TouchRouter(FightLevel& level, const FieldLayout& layout, const std::string& picture)
    : m_level(level), m_layout(layout), m_background(level.field().bgLayer.add<Background>(level.kit().core, picture))
{
    m_background.addHitArea(Bounds::from({}, level.screenSize())).touch.bind(*this, [this](const TouchEvent& event) {
        return touch(event);
    });
    level.kit().core.scheduler.addToEnd(*this, [this] { tick(); });
}

void TouchRouter::forgetEarlierHits(const TouchEvent& event)
{
    // Whichever callback comes first for a new time empties the list, and later ones with that
    // time add to it. The ground calls this too, so an event that met no machine does not reuse
    // the hits of the last one.
    if (std::exchange(m_hTime, event.time) != event.time)
        m_hits = {};
}

bool TouchRouter::touch(const TouchEvent& event)
{
    forgetEarlierHits(event);
    // Kept inside the field here, so that neither the path nor gotoPoint() gets a point outside
    // it.
    m_dragPoint = m_layout.keepInside(m_background.toScreen().inverse()(event.position));
    if (offer(event.phase) == Answer::Consumed)
        return true;
    if (m_touchedMachine && event.phase == TouchPhase::Moved) {
        // A goal under the finger would have consumed the move, so the finger has left any earlier
        // one and the path follows the drag point again.
        m_overMachine = {};
        m_isDrawn = true;
    } else if (m_touchedMachine && event.isOver()) {
        drop();
    }
    return false;
}

TouchRouter::Answer TouchRouter::offer(TouchPhase phase)
{
    Answer answer = Answer::Pass;
    const auto ask = [&](const auto& hits) {
        for (const auto& machine : hits)
            if (answer == Answer::Pass && machine)
                answer = offer(phase, *machine);
    };
    if (phase != TouchPhase::Cancelled)
        std::apply([&](const auto&... hits) { (ask(hits), ...); }, m_hits);
    return answer;
}

TouchRouter::Answer TouchRouter::offer(TouchPhase phase, ItemSurvie& food)
{
    if (phase == TouchPhase::Began) {
        m_foodPressed = m_level.kit().core.scheduler.tick();
    } else if (m_touchedMachine && m_touchedMachine->id() == food.linkedVB()) {
        return dragOnto(phase, {food, Look::Neutral, [&food](VaskBimble& eater) { eater.gotoItemSurvie(food); }});
    } else if (!m_touchedMachine && phase == TouchPhase::Ended && isWithin(kTapTicks, m_foodPressed)) {
        tapFood(food);
        return Answer::Consumed;
    }
    return Answer::Pass;
}

TouchRouter::Answer TouchRouter::offer(TouchPhase phase, VaskBimble& creature)
{
    if (phase == TouchPhase::Began) {
        m_touchedMachine = creature;
        m_overMachine = {};
        m_creaturePressed = m_level.kit().core.scheduler.tick();
        m_touchDragged = false;
        // The drag must go on over any button that it crosses.
        m_level.kit().core.touchInteraction.stopPropagation = false;
        m_level.selectVB(creature);
        return Answer::Taken;
    }
    // Pressed at tick 50, the held creature consumes moves up to tick 60, so a shaky finger draws
    // no path, and a release by then leaves it held. From tick 61 the event passes on, and a
    // release ends in drop().
    const bool mayBeTap = m_touchedMachine == &creature && isWithin(kCreatureTapTicks, m_creaturePressed);
    if (phase == TouchPhase::Moved && !mayBeTap)
        m_touchDragged = true;
    const bool isTap = mayBeTap && (phase == TouchPhase::Moved || !m_touchDragged);
    return isTap ? Answer::Consumed : Answer::Pass;
}

TouchRouter::Answer TouchRouter::offer(TouchPhase phase, VaskTracker& robot)
{
    if (phase == TouchPhase::Began) {
        m_robotPressed = m_level.kit().core.scheduler.tick();
    } else if (m_touchedMachine) {
        return dragOnto(phase, {robot, Look::Attack, [&robot](VaskBimble& attacker) { attacker.gotoTarget(robot); }});
    } else if (phase == TouchPhase::Ended && isWithin(kTapTicks, m_robotPressed)) {
        tapRobot(robot);
        return Answer::Consumed;
    }
    return Answer::Pass;
}

TouchRouter::Answer TouchRouter::dragOnto(TouchPhase phase, Goal goal)
{
    m_isDrawn = true;
    // A move always takes the newest goal. A release keeps the one already shown, and sets one
    // only if there is none, as when a creature was tapped first and a robot is tapped next. It
    // answers Taken, so that touch() still goes on to drop().
    if (phase == TouchPhase::Moved || !m_overMachine.isThere())
        m_overMachine = std::move(goal);
    return phase == TouchPhase::Moved ? Answer::Consumed : Answer::Taken;
}

// It does what the path shows, even when the robot has walked out from under a finger that was holding still.
void TouchRouter::drop()
{
    if (m_overMachine.isThere()) {
        m_overMachine.send(*m_touchedMachine);
        m_background.hideTarget(m_overMachine.look, *m_overMachine.machine);
    } else {
        m_touchedMachine->gotoPoint(m_dragPoint);
        m_background.hideTarget(Look::Neutral, m_dragPoint);
    }
    // Comes last, since it clears the creature and the goal used above.
    release();
}

void TouchRouter::tapFood(ItemSurvie& food)
{
    for (VaskBimble* creature : m_level.creatures())
        if (creature->id() == food.linkedVB())
            creature->gotoItemSurvie(food);
    m_background.hideTarget(Look::Attack, food);
}

void TouchRouter::tapRobot(VaskTracker& robot)
{
    // Creatures busy with something else keep at it.
    for (VaskBimble* creature : m_level.creatures())
        if (creature->isDoing<IdleAction>())
            creature->gotoTarget(robot);
    m_background.hideTarget(Look::Attack, robot);
}

void TouchRouter::release()
{
    m_touchedMachine = nullptr;
    m_overMachine = {};
    m_isDrawn = false;
    m_level.kit().core.touchInteraction.stopPropagation = true;
}

bool TouchRouter::isWithin(int ticks, int since) const
{
    // The last tick counts: with a limit of 20, a press at tick 100 is still a tap at 120, but not
    // at 121.
    return m_level.kit().core.scheduler.tick() - since <= ticks;
}

void TouchRouter::tick()
{
    // It has fallen, lost its head or gone to celebrate while the player held it.
    if (m_touchedMachine && !m_touchedMachine->enabledControl()) {
        m_background.cancelTarget();
        release();
    }
    const bool hasGoal = m_overMachine.isThere();
    const Look look = hasGoal ? m_overMachine.look : Look::Neutral;
    if (m_touchedMachine && m_isDrawn)
        m_background.showTarget(m_touchedMachine->position(), hasGoal ? m_overMachine.machine->position() : m_dragPoint,
                                look);
    const VaskBimble* selected = m_level.selectedVB();
    m_background.updateSelector(selected && selected->isAlive() ? selected : nullptr, look);
}

} // namespace vb
