/*
 * Runs the parts of a fight that do not depend on the mode, from preloading to the reward. The
 * constructor builds the walls, touch input, gadgets and HUD, and books the work done at the end
 * of a frame. After that, bookWave starts the robot count and, once the cooldown is over, takes
 * the level through VTEntry into Game. Then win or lose settles the verdict, and makeEndSequence
 * relies on the reward that a successful win leaves behind. Changes of the selected creature go
 * through updateDefAbility, so that the HUD's defence button follows m_selectedVB.
 */
#include "level/bataille/FightLevel.h"

#include "interface/HeaderBar.h"
#include "interface/Kit.h"
#include "level/bataille/CoveredSigns.h"
#include "level/bataille/LabelLayout.h"
#include "level/bataille/state/FightStates.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/Collectable.h"
#include "play/machine/ItemSurvie.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"

namespace vb {
namespace {

std::vector<std::string> withRobotSheets(std::vector<std::string> sheets, std::span<const Part> parts)
{
    // The same kind can come in many waves, so a sheet is added only if the list does not hold it
    // yet. A robot's shots have a sheet of their own, named by the same rule as its figure's.
    for (const Part& part : parts)
        for (const Wave& wave : part.waves)
            for (const WaveEnemy& enemy : wave.enemies)
                for (const std::string_view character : {enemy.kind->figure.graphics, enemy.kind->shot.graphics})
                    if (auto sheet = fmt::format("{}_main", character); std::ranges::count(sheets, sheet) == 0)
                        sheets.push_back(std::move(sheet));
    return sheets;
}

std::vector<std::string> withFightSounds(std::vector<std::string> sounds)
{
    sounds.insert(sounds.end(), {"sfx/vt_death", "sfx/effet_heal"});
    for (const CreatureId creature : kCreatures) {
        sounds.push_back(fmt::format("sfx/{}_walk", keysOf(creature).name));
        for (const AbilityId ability : abilitiesOf(creature))
            sounds.push_back("sfx/" + ability.key());
    }
    for (const GadgetId gadget : kGadgets)
        sounds.push_back(fmt::format("sfx/gadget_{}", numberOf(gadget)));
    for (const int robot : {1, 2, 4, 5, 6, 7, 8, 9})
        sounds.push_back(fmt::format("sfx/vt_{}_walk", robot));
    return sounds;
}

} // namespace

// The order of the members matters: the touch router is given m_layout, so the layout is declared
// before it. The HUD's commands are made before m_selectedVB exists, which works because they read
// it only when they are run; addHud must not run them.
FightLevel::FightLevel(Kit& kit, Group& view, LevelId id, const LevelDescription& description,
                       std::span<const Part> parts, const Mode& mode)
    : Level(kit, view, id, mode.type, description), m_layout(screenSize()),
      m_touchRouter(*this, m_layout, description.backgrounds.at(0)),
      m_gadgets(kit, Level::field(), hudLayer(), mode.flash), m_hud(mode.addHud(hudLayer(), commands())),
      m_coveredSigns(kit.platform.display.textures)
{
    preloadAssets(withRobotSheets(mode.sheets, parts), withFightSounds(mode.sounds));
    Group& gameLayer = Level::field().gameLayer;
    kit.platform.physics.addBody(*this, gameLayer, m_layout.walls());
    kit.core.scheduler.addToEnd(*this, [this, &gameLayer] {
        // The sort comes first, because the signs depend on who is drawn in front of whom.
        gameLayer.sortByY();
        MachineManager& machines = field().machines;
        const std::vector<VaskBimble*> team = creatures();
        const std::vector<VaskTracker*> robots = machines.list<VaskTracker>();
        m_coveredSigns.update(team, robots, machines.list<ItemSurvie>());
        // The team's bars are the ones a child looks for: they keep their place first.
        std::vector<Attackable*> fighters(team.begin(), team.end());
        fighters.insert(fighters.end(), robots.begin(), robots.end());
        keepLabelsApart(fighters, screenSize());
    });
    kit.audioManager.changePiste(mode.music);
}

void FightLevel::selectVB(VaskBimble& creature)
{
    m_selectedVB = creature;
    updateDefAbility();
}

VaskBimble& FightLevel::spawnCreature(CreatureId creature, Vector2D at)
{
    auto& added = field().machines.add<VaskBimble>(*this, kit().data.vbDataController.VB_DATA(creature), at);
    m_touchRouter.watch(added);
    report().noteEntry(added.data());
    return added;
}

VaskTracker& FightLevel::spawnEnnemy(const RobotEntry& kind, Vector2D at, int number)
{
    VtData data = kit().data.vtDataAccessor.getVtData(number, std::string(kind.figure.name));
    // Whoever is still learning to play must not lose for it.
    if (id() == kFirstLevel)
        data.str_value = 1;
    auto& added = field().machines.add<VaskTracker>(*this, kind, data, at);
    m_touchRouter.watch(added);
    return added;
}

void FightLevel::clearScrap()
{
    for (Collectable* scrap : field().machines.list<Collectable>())
        scrap->destroy();
}

std::unique_ptr<LevelState> FightLevel::makeState(StateId state)
{
    // VTEntry reads m_wave, so bookWave must have run before that state is asked for. A state that
    // is not listed gives null.
    switch (state) {
    case StateId::VBEntry:
        return std::make_unique<VBEntry>(*this);
    case StateId::VTEntry:
        return std::make_unique<VTEntry>(*this, *m_wave);
    case StateId::Game:
        return std::make_unique<GameState>(*this);
    default:
        return nullptr;
    }
}

// Without the physics, somebody who was being pushed would slide on beneath the popup.
void FightLevel::onPauseEvent()
{
    Level::onPauseEvent();
    kit().platform.physics.pause();
}

void FightLevel::onResumeEvent()
{
    Level::onResumeEvent();
    kit().platform.physics.start();
}

void FightLevel::bookWave(const Part& part, std::size_t index)
{
    // The level keeps a pointer to the wave, not a copy, so the part must outlive its use here. An
    // index past the last wave throws.
    m_wave = &part.waves.at(index);
    m_isLastWave = index + 1 == part.waves.size();
    // Robots still up from earlier waves are counted again, since the kills restart at 0: a wave
    // of 5 with 2 still standing makes 7 to beat.
    m_totalEnnemy = static_cast<int>(m_wave->enemies.size() + field().machines.listAlive<VaskTracker>().size());
    m_ennemyKilled = 0;
    // This needs a creature on the field already, as at(0) throws on an empty team.
    if (!m_selectedVB)
        selectVB(*creatures().at(0));
    m_waveEntry = kit().core.scheduler.callLater(*this, m_wave->cooldown_duration * Scheduler::frame_per_tick, [this] {
        // The fight may have been decided during the cooldown, and then no more robots come in.
        if (verdict() != Verdict::Undecided)
            return;
        beforeEntry(*m_wave);
        setState(StateId::VTEntry);
        // isFighting holds only in Game, so the level goes there straight after the entry.
        setState(StateId::Game);
    });
}

bool FightLevel::win(int xp, int masteryGain)
{
    // Each fallen creature costs one gear, down to a floor of one: two fallen take two gears off
    // if at least three were there to begin with.
    Victory victory{.gears = kMostGears, .xp = xp, .masteryGain = masteryGain};
    for (const VaskBimble* creature : creatures()) {
        victory.creatures.push_back({creature->id(), creature->isAlive()});
        // The last robot may take the last creature with it, and a level without gears counts as not won.
        if (!creature->isAlive() && victory.gears > 1)
            --victory.gears;
    }
    // A null reward means that the win was not accepted, and the caller gets false.
    m_reward = completeCurrentLevel(std::move(victory));
    return m_reward != nullptr;
}

bool FightLevel::lose(const Defeat& defeat)
{
    // The level is failed before anything is shown, so a defeat that comes after another verdict
    // leaves the HUD as it was.
    if (!failCurrentLevel())
        return false;
    m_hud.showDefeat(defeat);
    return true;
}

std::unique_ptr<LevelState> FightLevel::makeEndSequence(int ticks)
{
    // The reward is dereferenced unchecked, so call this only after win has returned true.
    return std::make_unique<EndSequence>(*this, *m_reward, ticks);
}

void FightLevel::creatureFell(VaskBimble& creature)
{
    // The fall of a creature that is not selected leaves the HUD's button alone.
    if (m_selectedVB != &creature)
        return;
    m_selectedVB = nullptr;
    updateDefAbility();
}

void FightLevel::collectScrap(int synapses)
{
    // Scrap goes into the report only if the purse took it.
    if (kit().purse.add(synapses))
        report().noteScrap(synapses);
}

BattleHud::Commands FightLevel::commands()
{
    const auto useDefAbility = [this] {
        if (m_selectedVB)
            m_selectedVB->useDefAbility();
    };
    const auto createGadget = [this](GadgetId gadget) {
        // The result says whether the gadget was paid for; one that the purse refuses is not
        // reported.
        const bool isPaid = m_gadgets.createGadget(gadget, m_hud.headerBar());
        if (isPaid)
            report().noteGadget(gadget);
        return isPaid;
    };
    return {useDefAbility, createGadget};
}

void FightLevel::updateDefAbility()
{
    if (!m_selectedVB) {
        kit().platform.log.print("ERROR : No Vask Bimble currently selected, btn should not show up");
        // An empty status tells the HUD that there is no defence to offer.
        return m_hud.updateDefAbility(std::nullopt);
    }
    DefenceStatus status{m_selectedVB->data().currentDef};
    // Without a cooldown the times keep their defaults, and only the current defence is passed on.
    if (const CooldownRatio* cooldown = m_selectedVB->cooldownRatio()) {
        status.timeTotal = cooldown->timeTotal();
        status.timeLeft = cooldown->timeLeft();
    }
    m_hud.updateDefAbility(status);
}

} // namespace vb
