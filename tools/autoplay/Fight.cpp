/*
 * Sets up battles and survival levels in the headless game and plays them by taps and drags.
 * Creatures are recruited into the save first, then a level is opened by its id or from a text,
 * and machines are found through whichever fight is on show. Gestures turn positions on the field
 * into positions on the screen. Left to itself, playUntil alternates short stretches of play with
 * one simple move at a time.
 */
#include "autoplay/Fight.h"

#include "autoplay/LevelText.h"
#include "level/bataille/LevelBataille.h"
#include "level/survie/LevelSurvie.h"
#include "play/action/GotoEatAction.h"
#include "play/action/IdleAction.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/Collectable.h"
#include "play/machine/ItemSurvie.h"

namespace vb {
namespace {

constexpr int kFramesBetweenTurns = 10;

/// More than will ever be placed, so that no kill clears the wave.
constexpr int kRobotsNeverSent = 200;

} // namespace

// Owning the creature comes first, then the ability is unlocked and equipped. A creature already
// owned is not granted again.
void Fight::recruit(AbilityId ability)
{
    PlayerData& data = m_game.game.data;
    if (!data.vbDataController.isOwned(ability.creature))
        data.dataAccessor.grantVaskBimble(ability.creature);
    data.dataAccessor.unlockAbility(ability);
    data.vbDataController.equip(ability);
}

void Fight::recruitAll()
{
    for (const CreatureId creature : kCreatures)
        recruit(AbilityId::attack(creature, 1));
}

void Fight::open(LevelId id)
{
    // Any node that is not a fight is opened as a survival level.
    const bool isBattle = m_game.game.data.gameMap.node(id).type == LevelType::Fight;
    m_game.goTo(isBattle ? SceneId::Bataille : SceneId::Survie, {.level = id});
}

void Fight::openBattle(const std::string& xml, LevelId id)
{
    openLevelText<LevelBataille>(m_game, xml, id);
}

void Fight::openSurvival(const std::string& xml, LevelId id)
{
    openLevelText<LevelSurvie>(m_game, xml, id);
}

// Opens a battle in which no robot is on its way and returns once every creature has settled.
// Recruit beforehand: with no creatures the check for idleness holds at once.
void Fight::openEmptyField(std::string_view scenery)
{
    std::string robots;
    for (int i = 0; i < kRobotsNeverSent; ++i)
        robots += R"(<enemy name="vt_1" position="1" spawn_delay="0"/>)";
    // The part is used three times below, and the long cooldown keeps its robots from being sent
    // while a caller works on the field.
    const auto part = fmt::format(R"(<part xp_value="0"><wave cooldown_duration="1e6">{}</wave></part>)", robots);
    openBattle(fmt::format(
        R"(<mode synapse_min="0" synapse_max="0">
                         <level bg_asset="{1}" syn_color="black">{0}{0}{0}</level></mode>)",
        part, scenery));
    m_game.runUntil([&] {
        return level().state() == StateId::Game &&
               std::ranges::all_of(level().creatures(), &ActionMachine::isDoing<IdleAction>);
    });
}

// The name must be one that the factory knows. The robot is left without any action, so that it
// does not walk off by itself; a caller who wants it to do something adds that action.
VaskTracker& Fight::place(std::string_view robot, Vector2D at)
{
    VaskTracker& placed = level().spawnEnnemy(*MachineFactory::findRobot(robot), at);
    placed.takeFightingBody();
    // Has to come after the spawn, as it clears whatever actions the robot has been given by then.
    placed.cleanActionStack();
    return placed;
}

FightLevel* Fight::levelOnShow() const
{
    Scene* scene = m_game.platform.scenes.current();
    // A cast to the wrong kind of scene, or from no scene, gives null, so the kinds can be tried
    // in turn.
    if (auto* battle = dynamic_cast<ModeScene<LevelBataille>*>(scene))
        return &battle->level();
    if (auto* survival = dynamic_cast<ModeScene<LevelSurvie>*>(scene))
        return &survival->level();
    return nullptr;
}

FightLevel& Fight::level() const
{
    if (FightLevel* shown = levelOnShow())
        return *shown;
    throw std::runtime_error("no fight is being played");
}

VaskBimble& Fight::creature(CreatureId id) const
{
    for (VaskBimble* each : level().creatures())
        if (each->id() == id)
            return *each;
    throw std::runtime_error(fmt::format("{} is not on the field", keysOf(id).name));
}

void Fight::tap(const Machine& machine)
{
    m_game.tap(onScreen(machine));
}

void Fight::drag(const Machine& from, const Machine& to)
{
    m_game.drag(onScreen(from), onScreen(to));
}

void Fight::drag(const Machine& from, Vector2D point)
{
    m_game.drag(onScreen(from), level().toScreen(point));
}

bool Fight::playUntil(const std::function<bool()>& condition, int mostSeconds)
{
    // At 30 frames a second, 2 seconds make 2 * 30 / 10 = 6 turns. The condition is watched during
    // the frames of a turn, and a move is made only if it has not been met by their end.
    for (int turn = 0; turn < mostSeconds * kFramesPerSecond / kFramesBetweenTurns; ++turn) {
        if (m_game.runUntil(condition, kFramesBetweenTurns))
            return true;
        takeTurn();
    }
    return false;
}

Vector2D Fight::onScreen(const Machine& machine) const
{
    // Aims at the middle of the touch box, which is placed relative to the machine's position. A
    // machine without a touch box makes value() throw.
    return level().toScreen(machine.position() + machine.kind().touchBox.value().bounds().centre());
}

// Makes at most one move, in order of urgency: food, then scrap, then an attack.
void Fight::takeTurn()
{
    // While the scheduler stands still no move would count, so the turn goes to closing a popup,
    // if there is one with a close button.
    if (!m_game.game.core.scheduler.running()) {
        const Popup* popup = m_game.find<Popup>();
        if (popup && popup->closeButton())
            m_game.tap(*popup->closeButton());
        return;
    }
    MachineManager& machines = level().field().machines;
    const auto creatures = level().creatures();
    const auto food = machines.list<ItemSurvie>();
    const auto scrap = machines.list<Collectable>();
    const auto robots = machines.listAlive<VaskTracker>();
    const auto idle = std::ranges::find_if(creatures, &ActionMachine::isDoing<IdleAction>);
    // Only the first piece of food is considered. If its creature is already on the way to eat,
    // the turn is not lost but passes on to scrap or robots.
    if (!food.empty() && !creature(food.front()->linkedVB()).isDoing<GotoEatAction>())
        drag(creature(food.front()->linkedVB()), *food.front());
    else if (!scrap.empty())
        tap(*scrap.front());
    else if (!robots.empty() && robots.front()->hasEntered() && idle != creatures.end())
        drag(**idle, *robots.front());
}

} // namespace vb
