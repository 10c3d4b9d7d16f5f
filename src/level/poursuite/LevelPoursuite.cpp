/*
 * Runs a pursuit by the distance covered. While the Pursuit state scrolls the landscape, each step
 * comes back through onScroll to avance(), which spawns the robots in turn and, some way after the
 * last, lets the pursuer give up. m_chase records the outcome and decides which later events still
 * count, while the state objects from makeState() direct the cast. The end comes through
 * reachLevelEnd(), which either claims the reward and moves to EndSequence or shows the defeat.
 */
#include "level/poursuite/LevelPoursuite.h"

#include "interface/HeaderBar.h"
#include "interface/Kit.h"
#include "level/poursuite/state/PursuitStates.h"
#include "play/action/PursuitActions.h"
#include "play/action/PursuitPriority.h"
#include "play/machine/VaskTrackerPoursuite.h"
#include "utils/SheetList.h"

namespace vb {
namespace {

constexpr auto kChaseSound = "sfx/pursuit_chang";

constexpr LevelId kFirstPursuit{1, 5};
// In ascending order, since showDueTutorial() only looks at the next one.
constexpr std::array<double, 3> kTutorialDistances{600, 2500, 5100};

/// Shares of the stomp target that earn the second gear and the third.
constexpr std::array kGearPercents{40, 80};

constexpr int kTicksToWin = 60;

// The ground runs 400 past kSpawnX, so that there is floor under whatever appears there.
BodyDescription floorAt(float plancher)
{
    const Bounds ground{-200, plancher, VaskTrackerPoursuite::kSpawnX + 400, 900};
    return {.type = BodyType::Static,
            .elements = {{.shape = boxShape(ground), .friction = 0, .filter = PhysicsBody::kFloorFilter}}};
}

} // namespace

// The base reads `description` before it is moved into m_description; every later initializer must
// use the member. At least one enemy is required, as at(0) throws on an empty list.
LevelPoursuite::LevelPoursuite(Kit& kit, Group& view, LevelId id, Description description)
    : Level(kit, view, id, LevelType::Pursuit, description), m_description(std::move(description)),
      m_landscape(Level::field().bgLayer.add<poursuite::Background>(m_description.backgrounds)),
      m_hud(hudLayer().add<Hud>(kit, TutoMode::Poursuite, m_description.syn_color)),
      m_nextE(m_description.enemies.at(0).position)
{
    preloadAssets(SheetList::poursuite(), {kChaseSound, "sfx/pursuit_rebound", "sfx/pursuit_jump", "sfx/pursuit_hit"});
    const GameConfig& tuning = kit.data.dataAccessor.getGameConfig();
    kit.platform.physics.setGravity({0, static_cast<float>(tuning.gravity)});
    kit.platform.physics.addBody(*this, Level::field().gameLayer, floorAt(static_cast<float>(tuning.plancher)));
    m_landscape.onScroll.bind(*this, [this](float distance) { avance(distance); });
    kit.core.scheduler.addToEnd(*this, [this] { letTheRunnerShow(); });
    kit.audioManager.changePiste(fmt::format("music/poursuite_{}", keysOf(m_description.vb).name));
    kit.core.run.androidKeyActive = true;
}

// The back key may have opened the pause popup while the scene was sliding in.
void LevelPoursuite::afterTrans()
{
    Level::afterTrans();
    if (m_isPopupOpen)
        Level::onPauseEvent();
}

const GameConfig& LevelPoursuite::config() const
{
    return kit().data.dataAccessor.getGameConfig();
}

float LevelPoursuite::skyline() const
{
    return fromScreen({0, m_hud.headerBar().contentBounds().yMax}).y;
}

// A high jump takes the runner up behind the synapse counter.
void LevelPoursuite::letTheRunnerShow()
{
    HeaderBar& header = m_hud.headerBar();
    // The handle is tested because this is registered in the constructor, before spawnCast() has
    // made a runner.
    header.fadePurseOverPlay(m_vbCourant && m_vbCourant->anim().contentBounds().overlaps(header.purseBounds()));
}

void LevelPoursuite::spawnCast()
{
    m_chang = field().machines.add<Poursuivant>(*this);
    m_vbCourant = field().machines.add<PersoPoursuite>(*this, m_description.vb);
}

void LevelPoursuite::nextPart()
{
    kit().audioManager.playSFX(kChaseSound, {.loops = Mixer::kForever});
    setState(StateId::Pursuit);
    const std::string_view name = m_vbCourant->name();
    m_hud.showSpecific(kit().core.i18n.getString(fmt::format("start_poursuite_{}", name)),
                       fmt::format("p_{}_start", name));
}

// The state tells the two endings apart: anything but WinState counts as a defeat. The popup is
// shown only if failCurrentLevel() accepts it.
void LevelPoursuite::reachLevelEnd()
{
    m_vbCourant->cleanActionStack();
    if (state() == StateId::WinState)
        win();
    else if (failCurrentLevel())
        m_hud.showDefeat({Defeat::Kind::Caught, m_description.vb});
}

std::unique_ptr<LevelState> LevelPoursuite::makeState(StateId state)
{
    switch (state) {
    case StateId::VBEntry:
        return std::make_unique<poursuite::VBEntry>(*this);
    case StateId::Pursuit:
        return std::make_unique<poursuite::Pursuit>(*this);
    case StateId::Pause:
        return std::make_unique<poursuite::Pause>(*this);
    case StateId::WinState:
        return std::make_unique<poursuite::WinState>(*this);
    case StateId::LooseState:
        return std::make_unique<poursuite::LooseState>(*this);
    case StateId::EndSequence:
        // m_reward is null until win() sets it, so this state must not be asked for earlier.
        return std::make_unique<poursuite::EndSequence>(*this, *m_reward);
    default:
        return nullptr;
    }
}

void LevelPoursuite::onPauseEvent()
{
    // Noted in whatever state the level is, since afterTrans() relies on it; only a running chase
    // goes to Pause.
    m_isPopupOpen = true;
    if (state() == StateId::Pursuit)
        setState(StateId::Pause);
    Level::onPauseEvent();
}

void LevelPoursuite::onResumeEvent()
{
    m_isPopupOpen = false;
    // freezeChase() uses the Pause state too, and closing a popup must not set a netted chase
    // running again.
    if (state() == StateId::Pause && m_chase != Chase::Netted)
        setState(StateId::Pursuit);
    Level::onResumeEvent();
}

// Only the first catch of an undecided chase counts. Once the runner has escaped or is already
// being caught, it is just told to run on.
void LevelPoursuite::pursuerCatchVb()
{
    if (m_chase == Chase::On) {
        m_chase = Chase::BeingCaught;
        m_chang->catchVb(*m_vbCourant);
    } else {
        m_vbCourant->addAction<pRunAction>(PursuitPriority::kOnGround);
    }
}

void LevelPoursuite::freezeChase()
{
    m_chase = Chase::Netted;
    setState(StateId::Pause);
}

void LevelPoursuite::avance(float distance)
{
    m_distance += distance;
    // The distance goes on counting after the outcome is known, but no more robots or tutorial
    // pages come.
    if (m_chase != Chase::On)
        return;
    if (m_distance >= m_nextE)
        spawnNext();
    if (id() == kFirstPursuit)
        showDueTutorial();
}

void LevelPoursuite::spawnNext()
{
    const auto& events = m_description.enemies;
    if (m_rendu == events.size())
        return escape();
    const PursuitEnemy& enemy = events[m_rendu++];
    VaskTrackerPoursuite::spawn(*this, enemy.kind, enemy.pParams);
    // After the last robot the next event lies kSpawnX further on. If that robot came at 5000, the
    // call that reaches 5000 + kSpawnX finds no robot left and escapes instead.
    m_nextE = m_rendu < events.size() ? events[m_rendu].position : m_distance + VaskTrackerPoursuite::kSpawnX;
}

void LevelPoursuite::showDueTutorial()
{
    // Pages are numbered from 1: page 1 is due at 600, page 2 at 2500. At most one is shown per
    // call.
    if (m_pagesSeen < kTutorialDistances.size() && m_distance >= kTutorialDistances[m_pagesSeen])
        m_hud.showTutorial(static_cast<int>(++m_pagesSeen));
}

void LevelPoursuite::escape()
{
    // Set at once rather than with WinState, so that a catch during the ticks in between no longer
    // counts.
    m_chase = Chase::Escaped;
    m_chang->giveUp();
    kit().core.scheduler.callLater(*this, kTicksToWin, [this] { setState(StateId::WinState); });
}

void LevelPoursuite::win()
{
    // With an xp_value of 100, a bonus of 5 and 7 hits, the creature earns 135.
    const int xp = m_description.xp_value + m_vbCourant->nmbHits() * m_description.bonus_xp_value;
    m_reward = completeCurrentLevel({.gears = gears(), .xp = xp, .creatures = {{m_description.vb}}});
    kit().audioManager.stopSFX(kChaseSound);
    setState(StateId::EndSequence);
}

// Gives 1 to 3 gears. Multiplying both sides avoids rounding: with a max_hits of 10, 3 hits give
// 300 against 400 and earn one gear, 4 hits earn two and 8 earn three. A max_hits of 0 passes both
// thresholds and gives three.
int LevelPoursuite::gears() const
{
    const auto isReached = [this](int percent) {
        return 100 * m_vbCourant->nmbHits() >= percent * m_description.max_hits;
    };
    return 1 + static_cast<int>(std::ranges::count_if(kGearPercents, isReached));
}

} // namespace vb
