/*
 * Takes pictures of fights, each scene in a Bout of its own with a new game, so none depends on
 * what an earlier one left behind. A scene recruits and trains creatures, opens a real level or an
 * empty field, then lets the fight run until a condition holds and shoots a few frames later. Real
 * levels serve for the battle, the survival and the crowds; the other scenes place their robots by
 * hand.
 */
#include "autoplay/Fight.h"
#include "autoplay/tour/Legs.h"
#include "level/hud/EndGamePopup.h"
#include "play/action/GainActions.h"
#include "play/action/GotoEatAction.h"
#include "play/machine/Collectable.h"
#include "play/machine/Projectile.h"

namespace vb {
namespace {

// A melee takes the row at its number less one, a gadget the row of its slot. The number of rows
// also sets how many melees fightLeg runs, so kMeleeSceneries needs as many entries: its at()
// throws beyond the end.
constexpr std::array<std::array<std::string_view, 4>, 4> kLineUps{{
    {"vt_1", "vt_2", "vt_4", "vt_3"},
    {"vt_6", "vt_5b", "vt_5", "vt_8"},
    {"vt_7b", "vt_10", "vt_7", "vt_9"},
    {"vt_12", "vt_14", "vt_11", "vt_13"},
}};

/// Each melee and gadget is shown on another chapter's field, so that every scenery is seen in play.
constexpr std::array<std::string_view, 4> kMeleeSceneries{"garden_a", "park_a", "harbour_a", "scrapyard_a"};
constexpr std::array<std::string_view, 3> kGadgetSceneries{"factory_a", "park_b", "harbour_b"};

/// As shares of the screen.
constexpr std::array<Vector2D, 4> kRobotSpots{{{0.12F, 0.6F}, {0.7F, 0.8F}, {0.85F, 0.6F}, {0.92F, 0.78F}}};

/// A fight in a new game.
struct Bout {
    explicit Bout(Tour& of) : tour(of), game(of.freshGame()), fight(game) {}

    // Plays until the condition holds, then lets framesLater frames pass so that the effect is
    // well in view. If playUntil gives up, the exception names the picture that could not be
    // taken.
    void shootWhen(const std::string& name, const std::function<bool()>& condition, int framesLater = 0)
    {
        if (!fight.playUntil(condition))
            throw std::runtime_error("the tour never came to " + name);
        game.frames(framesLater);
        tour.shoot(name);
    }

    template <class T>
    std::function<bool()> hasAny()
    {
        // The level is looked up whenever the condition runs, not when it is made. The lambda
        // holds this, so it must not outlive the bout.
        return [this] { return !fight.level().machines().list<T>().empty(); };
    }

    template <class T>
    std::function<bool()> anyoneIsDoing()
    {
        return [this] { return std::ranges::any_of(fight.level().creatures(), &ActionMachine::isDoing<T>); };
    }

    // Turns shares into positions on the level's screen: a width of 1000 puts the first robot at x
    // = 120. There are four spots and the index is unchecked, so at most four robots may be
    // passed.
    void placeRobots(std::span<const std::string_view> robots)
    {
        const Size screen = fight.level().screenSize();
        for (std::size_t i = 0; i < robots.size(); ++i)
            fight.place(robots[i], {kRobotSpots[i].x * screen.width, kRobotSpots[i].y * screen.height});
    }

    // Members are initialised in this order, and fight is built on game, so it must stay below it.
    Tour& tour;
    HeadlessGame& game;
    Fight fight;
};

void playFirstBattle(Tour& tour)
{
    Bout bout(tour);
    bout.fight.open(kFirstLevel);
    // Each wait starts where the one before ended, so these four follow the order in which the
    // events come up in the battle.
    bout.shootWhen("battle-first-shot", bout.hasAny<Projectile>(), 4);
    bout.shootWhen("battle-mastery", bout.anyoneIsDoing<GainMaitriseAttackAction>(), 20);
    bout.shootWhen("battle-experience", bout.anyoneIsDoing<GainXPAction>(), 12);
    bout.shootWhen(
        "battle-won", [&] { return bout.game.find<EndGamePopup>(); }, 8 * kFramesPerSecond);
}

void playFirstSurvival(Tour& tour)
{
    Bout bout(tour);
    bout.fight.recruit(AbilityId::attack(CreatureId::Barka, 1));
    bout.fight.open({1, 4});
    bout.shootWhen("survival-food", bout.anyoneIsDoing<GotoEatAction>(), 4);
    bout.shootWhen(
        "survival-eating", [&] { return bout.fight.creature(CreatureId::Crunch).isPlaying("eat_begin"); }, 8);
    bout.shootWhen(
        "survival-won", [&] { return bout.fight.level().state() == StateId::Celebration; }, 30);
}

void showDrag(Tour& tour)
{
    Bout bout(tour);
    bout.fight.recruitAll();
    bout.fight.openEmptyField("factory_b");
    const FightLevel& level = bout.fight.level();
    VaskTracker& robot = bout.fight.place("vt_3", {900, 400});
    // Touches are given in screen coordinates while the creature's hit point belongs to the level,
    // hence the conversion.
    bout.game.touch(TouchPhase::Began, level.toScreen(bout.fight.creature(CreatureId::Ooble).hitPoint()));
    for (const auto& [name, point] :
         {std::pair{"drag-to-ground", Vector2D{760, 460}}, {"drag-to-robot", robot.hitPoint()}}) {
        // The touch begun on the creature is still held: both pictures show the same drag, moved
        // from the ground to the robot.
        bout.game.touch(TouchPhase::Moved, level.toScreen(point));
        bout.game.frames(10);
        tour.shoot(name);
    }
}

/// Between them, the four melees show every robot, attack and defence.
void showMelee(Tour& tour, int number)
{
    Bout bout(tour);
    for (const CreatureId creature : kCreatures) {
        bout.fight.recruit(AbilityId::attack(creature, number));
        // Melees 1 to 4 give defences 2, 1, 2, 1, so both are seen while the attack number runs
        // from 1 to 4.
        bout.fight.recruit(AbilityId::defence(creature, 1 + number % 2));
        bout.game.game.data.vbDataController.updateVbXp(creature, 2000);
    }
    bout.fight.openEmptyField(kMeleeSceneries.at(number - 1));
    bout.placeRobots(kLineUps.at(number - 1));
    for (int moment = 1; moment <= 3; ++moment) {
        // A second of play separates the moments; otherwise the projectile just pictured could
        // satisfy the next wait at once.
        bout.game.frames(kFramesPerSecond);
        bout.shootWhen(fmt::format("melee-{}-{}", number, moment), bout.hasAny<Projectile>(), 6);
    }
    // All creatures defend together, after the attack pictures, so that one picture shows every
    // defence of this melee.
    for (VaskBimble* creature : bout.fight.level().creatures())
        creature->useDefAbility();
    bout.game.frames(75);
    tour.shoot(fmt::format("melee-{}-defences", number));
}

/// The levels whose waves bring the most robots at once, with as many of them on the field as it takes to be crowded.
constexpr std::array<std::pair<LevelId, std::size_t>, 4> kCrowds{{{{2, 4}, 8}, {{3, 7}, 8}, {{5, 1}, 7}, {{5, 13}, 6}}};

void showCrowds(Tour& tour)
{
    for (const auto& [level, crowd] : kCrowds) {
        Bout bout(tour);
        for (const CreatureId creature : kCreatures) {
            bout.fight.recruit(AbilityId::attack(creature, 2));
            bout.game.game.data.vbDataController.updateVbXp(creature, 4000);
        }
        bout.fight.open(level);
        bout.shootWhen(
            fmt::format("crowd-{}", level.dashed()),
            [&] { return bout.fight.level().field().machines.listAlive<VaskTracker>().size() >= crowd; },
            2 * kFramesPerSecond);
    }
}

void showGadgets(Tour& tour)
{
    for (const GadgetId gadget : kGadgets) {
        Bout bout(tour);
        DataAccessor& save = bout.game.game.data.dataAccessor;
        save.addSynapses(100);
        // A gadget without an unlock level skips this step. For the others the unlocking is
        // recorded before the field opens, so that the HUD has the button tapped below.
        if (const auto level = save.getItems().gadget(gadget).unlock_node)
            save.getNewUnlockedGadget(*level);
        bout.fight.openEmptyField(kGadgetSceneries[slotOf(gadget)]);
        bout.placeRobots(kLineUps[slotOf(gadget)]);
        bout.game.tap(bout.fight.level().hud().gadgetButton(gadget));
        bout.game.frames(16);
        tour.shoot(fmt::format("gadget-{}", numberOf(gadget)));
    }
}

void showScrap(Tour& tour)
{
    Bout bout(tour);
    bout.fight.openEmptyField("scrapyard_b");
    // The robot is placed only to be destroyed at once, for the scrap it leaves. The second wait
    // then catches the blast, once a projectile exists.
    bout.fight.place("vt_3", {600, 450}).die();
    bout.game.runUntil(bout.hasAny<Collectable>());
    tour.shoot("scrap");
    bout.game.runUntil(bout.hasAny<Projectile>());
    bout.game.frames(7);
    tour.shoot("scrap-blast");
}

} // namespace

void fightLeg(Tour& tour)
{
    showDrag(tour);
    for (int number = 1; number <= std::ssize(kLineUps); ++number)
        showMelee(tour, number);
    showCrowds(tour);
    showGadgets(tour);
    showScrap(tour);
    playFirstBattle(tour);
    playFirstSurvival(tour);
}

} // namespace vb
