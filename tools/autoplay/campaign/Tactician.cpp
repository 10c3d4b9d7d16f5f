/*
 * Plays a battle by choosing one gesture a turn. takeTurn lists who stands on the field, then asks
 * useGadget, defend, fetchFood, collectScrap and attack in that order, and the first to return a
 * gesture wins. The gesture is a closure that is made only after the reaction time has passed, so
 * those aimed at machines hold handles and look for their touch points afresh. m_spending sets how
 * readily gadgets and defences are used.
 */
#include "autoplay/campaign/Tactician.h"

#include "interface/GadgetButton.h"
#include "level/bataille/FightLevel.h"
#include "play/action/DefenseAction.h"
#include "play/action/GotoEatAction.h"
#include "play/machine/Collectable.h"
#include "play/machine/ItemSurvie.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"

namespace vb {
namespace {

/// What a healer is worth stopping for, in damage a second.
constexpr double kHealerThreat = 12;

double damageRate(const Personnage& fighter)
{
    // The attack rate serves as seconds between blows: a strength of 10 at a rate of 2 makes 5 a
    // second.
    return fighter.str() / fighter.atk().rate;
}

double healthOf(const Attackable& fighter)
{
    return fighter.hp() / fighter.hp_value();
}

double secondsToReach(const Personnage& from, const Personnage& to)
{
    // Zero once within attack range. From 300 away, with a reach of 100 and a speed of 50, it
    // takes 4 seconds.
    return std::max((to.position() - from.position()).length() - from.atk().zone_attack_size, 0.0) / from.spd_value;
}

double sum(const auto& fighters, auto valueOf)
{
    double total = 0;
    for (const auto* each : fighters)
        total += std::invoke(valueOf, *each);
    // std::invoke lets valueOf be a member function as well as a lambda or a plain function.
    return total;
}

} // namespace

void Tactician::takeTurn()
{
    MachineManager& machines = m_fight.level().field().machines;
    m_team = machines.listAlive<VaskBimble>();
    m_robots = machines.listAlive<VaskTracker>();
    std::erase_if(m_team, [](const VaskBimble* each) { return !each->enabledControl(); });
    std::erase_if(m_robots, [](const VaskTracker* each) { return !each->hasEntered(); });

    // Filled before the ideas are asked, because bestTargetFor looks robots up in it.
    m_hidden.clear();
    std::ranges::copy_if(m_robots, std::inserter(m_hidden, m_hidden.end()),
                         [this](const VaskTracker* each) { return !handleOn(*each); });

    Gesture gesture;
    for (const auto idea : {&Tactician::useGadget, &Tactician::defend, &Tactician::fetchFood, &Tactician::collectScrap,
                            &Tactician::attack})
        if (!gesture && !m_team.empty())
            gesture = (this->*idea)();
    m_game.frames(kReactionFrames);
    // The level may have ended during the wait. The plain pointers in m_team and m_robots are not
    // used after it; the next turn lists them anew.
    if (gesture && m_game.game.core.scheduler.running())
        gesture();
}

// A creature is selected by sending it at a robot: a mere tap would leave it waiting to walk to the button.
Tactician::Gesture Tactician::defend()
{
    const FightLevel& level = m_fight.level();
    // Defending takes two turns: the loop below selects a creature by sending it at a robot, and a
    // later turn finds it selected and presses the button.
    if (const VaskBimble* selected = level.selectedVB();
        selected && selected->enabledControl() && needsDefence(*selected))
        return press(level.hud().defenceButton());
    for (const VaskBimble* creature : m_team)
        if (const VaskTracker* target = bestTargetFor(*creature);
            target && needsDefence(*creature) && handleOn(*creature))
            return send(*creature, *target);
    return {};
}

Tactician::Gesture Tactician::fetchFood()
{
    for (const ItemSurvie* food : m_fight.level().machines().list<ItemSurvie>())
        for (const VaskBimble* creature : m_team)
            if (creature->id() == food->linkedVB() && !isBusyEating(*creature) && !creature->isDoing<DefenseAction>())
                return handleOn(*creature) ? send(*creature, *food) : tap(*food);
    return {};
}

Tactician::Gesture Tactician::useGadget()
{
    // Goes through the gadgets from the last of the list to the first, so a later one wins when
    // several are worth using.
    for (auto gadget = kGadgets.rbegin(); gadget != kGadgets.rend(); ++gadget) {
        const GadgetButton& button = m_fight.level().hud().gadgetButton(*gadget);
        if (button.isUnlocked() && button.synapseUsable() && !button.isCooling() && isWorthUsing(*gadget)) {
            // Noted when picked, not when pressed; under TryEverything this keeps a gadget from
            // being picked twice.
            m_gadgetsTried.insert(*gadget);
            return press(button);
        }
    }
    return {};
}

Tactician::Gesture Tactician::collectScrap()
{
    const auto piles = m_fight.level().machines().list<Collectable>();
    return piles.empty() ? Gesture() : tap(*piles.front());
}

Tactician::Gesture Tactician::attack()
{
    for (const VaskBimble* creature : m_team) {
        const VaskTracker* best = bestTargetFor(*creature);
        const Personnage* present = creature->target();
        // A creature is not called away from a target that three blows would fell: with a strength
        // of 10, one that has 30 hp or less.
        const bool isNearlyDone = present && present->hp() <= 3 * creature->str();
        if (best && best != present && !isNearlyDone && !isBusyEating(*creature) &&
            !creature->isDoing<DefenseAction>() && handleOn(*creature))
            return send(*creature, *best);
    }
    return {};
}

bool Tactician::needsDefence(const VaskBimble& creature) const
{
    const CooldownRatio* wait = creature.cooldownRatio();
    if ((wait && wait->timeLeft() > 0) || creature.isDoing<DefenseAction>() || m_robots.empty())
        return false;
    // This comes before the kinds of defence are weighed, so the creature's health and the threat
    // to it do not matter here.
    if (m_spending == Spending::TryEverything && !wait)
        return true;
    const AbilityStats& defence = creature.data().def;
    const auto inEarshot = [&](const VaskTracker* robot) {
        return (robot->position() - creature.position()).length() < defence.effect_range;
    };
    switch (defence.effect_type) {
    case EffectType::Heal:
        // Waits until the healing would not go to waste: an effect of 0.3 is used below 0.7 of
        // full health. A strong effect of 0.8 is used below 0.45 rather than 0.2, which could come
        // too late.
        return healthOf(creature) < std::max(1 - defence.effect_value, 0.45);
    case EffectType::Def_up:
        // True when the present threat would fell the creature in under 30 seconds: at 300 hp,
        // more than 10 damage a second.
        return threatTo(creature) > creature.hp() / 30;
    case EffectType::Confuse:
        return std::ranges::count_if(m_robots, inEarshot) >= 3;
    default:
        return false;
    }
}

bool Tactician::isWorthUsing(GadgetId gadget) const
{
    if (m_spending == Spending::TryEverything)
        return !m_robots.empty() && !m_gadgetsTried.contains(gadget);
    // The robots fall one by one, so on average half of them are shooting until the last is down.
    const double fightSeconds = sum(m_robots, &Attackable::hp) / sum(m_team, damageRate);
    const double harmAhead = fightSeconds * sum(m_robots, damageRate) / 2;
    const int cost = m_game.game.data.dataAccessor.getItems().gadget(gadget).activation_cost;
    // Say robots with 200 hp deal 10 a second in all, and the team deals 20: the fight lasts 10
    // seconds and the harm ahead is 50. At a cost of 25 the tolerance is 0.2, so a team with 200
    // hp acts above 40, or above 16 when Lavish.
    const double tolerance = (0.1 + cost / 250.0) * (m_spending == Spending::Lavish ? 0.4 : 1);
    return harmAhead > tolerance * sum(m_team, &Attackable::hp);
}

bool Tactician::isBusyEating(const VaskBimble& creature) const
{
    return creature.isDoing<GotoEatAction>();
}

/// The robot whose fall spares the team the most harm for the time that it takes.
VaskTracker* Tactician::bestTargetFor(const VaskBimble& creature) const
{
    const double teamRate = sum(m_team, damageRate);
    const auto worth = [&](const VaskTracker* robot) {
        const double threat = robot->isHealer() ? kHealerThreat : damageRate(*robot);
        // The bonus for the present target keeps a creature from wavering between robots of like
        // worth. A hidden robot scores 0, so it is chosen only when no other scores more.
        const double ease = robot == creature.target() ? 1.5 : m_hidden.contains(robot) ? 0 : 1;
        // With a team rate of 20, a robot in reach with 60 hp and a threat of 8 scores 8 / (3 + 0
        // + 1) = 2. One with 100 hp and a threat of 12, 2 seconds away, scores 12 / (5 + 2 + 1) =
        // 1.5.
        return ease * threat / (robot->hp() / teamRate + secondsToReach(creature, *robot) + 1);
    };
    const auto best = std::ranges::max_element(m_robots, {}, worth);
    return best == m_robots.end() ? nullptr : *best;
}

double Tactician::threatTo(const VaskBimble& creature) const
{
    return sum(m_robots, [&](const VaskTracker& robot) {
        // Counts only robots that aim at this creature and could have it in range within a second.
        return robot.target() == &creature && secondsToReach(robot, creature) < 1 ? damageRate(robot) : 0;
    });
}

/// A point of the machine that no button covers, nor any machine of its own class, which would take the touch instead.
std::optional<Vector2D> Tactician::handleOn(const Machine& machine) const
{
    std::set<const DisplayObject*> rivals;
    for (const Machine* other : m_fight.level().machines().list())
        if (typeid(*other) == typeid(machine))
            rivals.insert(&other->sprite());
    const auto takesTouch = [&](const Handle<DisplayObject>& hit) {
        return rivals.contains(hit.get()) || dynamic_cast<const CooldownButton*>(hit.get());
    };

    const Bounds box = machine.sprite().toScreen()(machine.kind().touchBox.value().bounds());
    // Tries nine points, the middle first. In a box 100 wide and 200 high they begin with (50,
    // 100), (10, 100), (90, 100) and (50, 30).
    for (const float down : {0.5F, 0.15F, 0.85F}) {
        for (const float across : {0.5F, 0.1F, 0.9F}) {
            const Vector2D point{std::lerp(box.xMin, box.xMax, across), std::lerp(box.yMin, box.yMax, down)};
            const auto hits = m_game.platform.display.hitTest(point);
            const auto first = std::ranges::find_if(hits, takesTouch);
            if (first != hits.end() && *first == &machine.sprite() &&
                m_game.platform.display.contentBounds().contains(point))
                return point;
        }
    }
    return std::nullopt;
}

Tactician::Gesture Tactician::send(const Machine& creature, const Machine& target)
{
    return [this, from = Handle(creature), to = Handle(target)] {
        // Both points are sought when the gesture is made, since the machines have moved during
        // the reaction time. If either is gone or covered, no drag is made.
        const auto start = from ? handleOn(*from) : std::nullopt;
        const auto end = to ? handleOn(*to) : std::nullopt;
        if (start && end)
            m_game.drag(*start, *end);
    };
}

Tactician::Gesture Tactician::tap(const Machine& machine)
{
    return [this, thing = Handle(machine)] {
        if (thing)
            m_fight.tap(*thing);
    };
}

Tactician::Gesture Tactician::press(const DisplayObject& button)
{
    // Keeps a plain reference and no handle, so the button must still exist when the gesture is
    // made.
    return [this, &button] { m_game.tap(button); };
}

} // namespace vb
