/*
 * Takes pictures of the battle, survival and pursuit HUDs without playing a level. A Rehearsal
 * puts one HUD over a plain field in a new game, and its methods bring up a popup, shoot it and
 * remove it before the next. The scenes call the HUD directly with made-up states, results and
 * times, so that each popup can be reached at will.
 */
#include "autoplay/tour/Legs.h"
#include "interface/HeaderBar.h"
#include "level/hud/SurvivalHud.h"

namespace vb {
namespace {

constexpr Color kLawn{120, 170, 90};
constexpr std::array kIntroductions{"vrb_vt_1",   "vrb_vt_2",  "boss_vt_3",  "vrb_vt_4", "boss_vt_5", "vrb_vt_5b",
                                    "vrb_vt_6",   "boss_vt_7", "vrb_vt_7b",  "vrb_vt_8", "boss_vt_9", "vrb_vt_10",
                                    "boss_vt_11", "vrb_vt_12", "boss_vt_13", "vrb_vt_14"};

/// A HUD over an empty field, with no level behind it.
template <class T>
struct Rehearsal {
    template <class... Args>
    explicit Rehearsal(Tour& of, Args&&... args)
        : tour(of), game(of.freshGame()), kit(game.game.kit),
          hud(game.platform.display.stage.add<T>(kit, std::forward<Args>(args)...))
    {
        Display& display = game.platform.display;
        // The rectangle is added after the HUD and would cover it, hence the move to the back.
        display.stage.addRectangle(display.contentBounds(), kLawn).toBack();
        kit.core.scheduler.start();
    }

    // Needs a popup on screen, since the result of find is dereferenced. Removing it directly
    // bypasses its buttons, so the scheduler is started again by hand for whatever comes next.
    void shootPopup(const std::string& name)
    {
        tour.shoot(name);
        game.find<Popup>()->removeSelf();
        kit.core.scheduler.start();
    }

    void shootTutorial(std::string_view mode)
    {
        game.tap(hud.headerBar().helpButton());
        // Declared outside the loop because the last page, which has no forward arrow, still needs
        // its number. With two arrows to press, the loop shoots pages 1 and 2 and shootPopup takes
        // page 3 and closes the tutorial.
        int page = 1;
        for (; game.findImage("tuto_forward.png"); ++page) {
            tour.shoot(fmt::format("tutorial-{}-{}", mode, page));
            game.tapImage("tuto_forward.png");
        }
        shootPopup(fmt::format("tutorial-{}-{}", mode, page));
    }

    void shootStory(const std::string& textId, const std::string& picture, CreatureId creature)
    {
        const I18N& i18n = kit.core.i18n;
        // The creature's translated name is passed along for the text to use.
        hud.showSpecific(i18n.getString(textId, i18n.getString(keysOf(creature).id)), picture);
        shootPopup(fmt::format("story-{}-{}", picture, textId));
    }

    void shootDefeat(const std::string& name, const Defeat& defeat)
    {
        hud.showDefeat(defeat);
        shootPopup("defeat-" + name);
    }

    void shootVictory(const Victory& victory)
    {
        // The reward is computed by the same RewardClaim type from a made-up victory; value()
        // throws if there is none.
        hud.showEndGame(RewardClaim(kit, kFirstLevel, victory).reward().value());
        for (const char* step : {"experience", "synapses", "gears"}) {
            // The popup plays its steps by itself, and three seconds between pictures let the next
            // one show.
            game.frames(3 * kFramesPerSecond);
            tour.shoot(fmt::format("victory-{}-{}", victory.gears, step));
        }
        game.find<Popup>()->removeSelf();
    }

    // Initialised in this order: the HUD comes last because it is built from the game's stage and
    // the kit.
    Tour& tour;
    HeadlessGame& game;
    Kit& kit;
    T& hud;
};

// Commands with no level behind them: the first does nothing, and the second accepts every gadget.
BattleHud::Commands freeCommands()
{
    return {[] {}, [](GadgetId) { return true; }};
}

void showBattle(Tour& tour)
{
    Rehearsal<BattleHud> battle(tour, CounterColor::Grey, freeCommands());
    battle.hud.updateDefAbility(DefenceStatus{AbilityId::defence(CreatureId::Crunch, 1), 300, 200});
    tour.shoot("battle");
    battle.shootTutorial("battle");
    for (const char* key : kIntroductions) {
        battle.hud.showVRB(key);
        battle.shootPopup(fmt::format("robot-{}", key));
    }
    battle.game.tap(battle.hud.headerBar().backButton());
    battle.shootPopup("pause");
    battle.shootDefeat("battle", {});

    // Granted before the victories, whose results name creatures that a new game may not have.
    for (const CreatureId creature : kCreatures)
        battle.kit.data.dataAccessor.grantVaskBimble(creature);
    // The first number is the gears, which also go into the picture names, so the three victories
    // must differ in it.
    battle.shootVictory({3, 120, 1, 85, {{CreatureId::Crunch}, {CreatureId::Barka}, {CreatureId::Ooble}}});
    battle.shootVictory({2, 1250, 500, 140, {{CreatureId::Crunch}, {CreatureId::Barka, false}}});
    battle.shootVictory({1, 30, 0, 9, {{CreatureId::Crunch, false}, {CreatureId::Barka}, {CreatureId::Ooble, false}}});
}

void showSurvival(Tour& tour, CreatureId creature)
{
    const std::string name(keysOf(creature).name);
    Rehearsal<SurvivalHud> survival(tour, CounterColor::Yellow, freeCommands(), creature, 4);
    survival.kit.purse.add(1250);
    survival.hud.updateDefAbility(DefenceStatus{AbilityId::defence(creature, 2)});
    // The slot varies the pictures: slots 0, 1 and 2 give a bar of 0, 2 and 4, and a time of 75,
    // 45 and 15.
    survival.hud.updateBar(2 * static_cast<int>(slotOf(creature)));
    survival.hud.updateTextChrono(75 - 30 * static_cast<int>(slotOf(creature)));
    survival.game.frames(kFramesPerSecond);
    tour.shoot("survival-" + name);
    survival.shootTutorial("survival");
    survival.shootStory("start_survie_" + name, "s_" + name, creature);
    survival.shootStory("end_survie_" + name, "s_" + name, creature);
    survival.shootDefeat("time-" + name, {Defeat::Kind::TimeUp, creature});
    survival.shootDefeat("down-" + name, {Defeat::Kind::LinkedDown, creature});
}

void showPursuit(Tour& tour)
{
    Rehearsal<Hud> pursuit(tour, TutoMode::Poursuite, CounterColor::Black);
    pursuit.shootTutorial("pursuit");
    for (const CreatureId creature : kCreatures) {
        const std::string name(keysOf(creature).name);
        pursuit.shootStory("start_poursuite_" + name, "p_" + name + "_start", creature);
        // The closing text is the same for every creature; the picture, which is part of the
        // shot's name, keeps the names apart.
        pursuit.shootStory("end_poursuite", "p_" + name + "_end", creature);
        pursuit.shootDefeat("caught-" + name, {Defeat::Kind::Caught, creature});
    }
}

} // namespace

void hudLeg(Tour& tour)
{
    showBattle(tour);
    // Each creature needs a new game here because its HUD is built for it, while the pursuit goes
    // through them all on one HUD.
    for (const CreatureId creature : kCreatures)
        showSurvival(tour, creature);
    showPursuit(tour);
}

} // namespace vb
