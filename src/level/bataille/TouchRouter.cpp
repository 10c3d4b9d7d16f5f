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
    if (std::exchange(m_hTime, event.time) != event.time)
        m_hits = {};
}

bool TouchRouter::touch(const TouchEvent& event)
{
    forgetEarlierHits(event);
    if (offer(event.phase) == Answer::Consumed)
        return true;
    m_dragPoint = m_layout.keepInside(m_background.toScreen().inverse()(event.position));
    if (m_touchedMachine && event.phase == TouchPhase::Moved) {
        m_overMachine = nullptr;
        m_isDrawn = true;
    } else if (m_touchedMachine && event.isOver()) {
        m_touchedMachine->gotoPoint(m_dragPoint);
        m_background.hideTarget(Look::Neutral, m_dragPoint);
        release();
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
        const Handle<VaskBimble> eater = m_touchedMachine;
        const Answer answer = dragOnto(phase, food, Look::Neutral);
        if (answer == Answer::Taken)
            eater->gotoItemSurvie(food);
        return answer;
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
        m_overMachine = nullptr;
        m_creaturePressed = m_level.kit().core.scheduler.tick();
        m_touchDragged = false;
        // The drag must go on over any button that it crosses.
        m_level.kit().core.touchInteraction.stopPropagation = false;
        m_level.selectVB(creature);
        return Answer::Taken;
    }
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
    } else if (const Handle<VaskBimble> attacker = m_touchedMachine) {
        const Answer answer = dragOnto(phase, robot, Look::Attack);
        if (answer == Answer::Taken)
            attacker->gotoTarget(robot);
        return answer;
    } else if (phase == TouchPhase::Ended && isWithin(kTapTicks, m_robotPressed)) {
        tapRobot(robot);
        return Answer::Consumed;
    }
    return Answer::Pass;
}

/// Taken means that the creature has been dropped on the goal, and let go.
TouchRouter::Answer TouchRouter::dragOnto(TouchPhase phase, const Machine& goal, Look look)
{
    if (phase == TouchPhase::Moved) {
        m_overMachine = goal;
        m_overLook = look;
        return Answer::Consumed;
    }
    if (m_overMachine && m_overMachine != &goal && m_overMachine->enabledControl())
        return Answer::Pass;
    m_background.hideTarget(look, goal);
    release();
    return Answer::Taken;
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
    for (VaskBimble* creature : m_level.creatures())
        if (creature->isDoing<IdleAction>())
            creature->gotoTarget(robot);
    m_background.hideTarget(Look::Attack, robot);
}

void TouchRouter::release()
{
    m_touchedMachine = nullptr;
    m_overMachine = nullptr;
    m_isDrawn = false;
    m_level.kit().core.touchInteraction.stopPropagation = true;
}

bool TouchRouter::isWithin(int ticks, int since) const
{
    return m_level.kit().core.scheduler.tick() - since <= ticks;
}

void TouchRouter::tick()
{
    // It has fallen, lost its head or gone to celebrate while the player held it.
    if (m_touchedMachine && !m_touchedMachine->enabledControl()) {
        m_background.cancelTarget();
        release();
    }
    const bool isDrawn = m_touchedMachine && m_isDrawn;
    const Look look = isDrawn && m_overMachine && m_overMachine->enabledControl() ? m_overLook : Look::Neutral;
    if (isDrawn)
        m_background.showTarget(m_touchedMachine->position(), m_overMachine ? m_overMachine->position() : m_dragPoint,
                                look);
    const VaskBimble* selected = m_level.selectedVB();
    m_background.updateSelector(selected && selected->isAlive() ? selected : nullptr, look);
}

} // namespace vb
