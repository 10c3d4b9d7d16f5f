/*
 * Runs the part of a level that does not depend on its mode, from the binding of the application's
 * events to the release of its assets. The constructor starts physics and listens for pause,
 * resume, restart and quit; afterTrans starts the scheduler and the first state. A win creates a
 * claim, and its answer decides what is reported. Both ways out meet in leave, which hands
 * terminate to the transition as its clean-up.
 */
#include "level/Level.h"

#include "interface/Kit.h"
#include "level/LevelDescription.h"

namespace vb {
namespace {

constexpr int kRestartsForHint = 3;
constexpr int kHintPercent = 10;

constexpr std::array kCommonSounds{"sfx/getScrapMetal", "sfx/scrapExplosion", "sfx/vt_laser",      "sfx/gain_gear",
                                   "sfx/neurones_gain", "sfx/neurones_lose",  "sfx/pbar_progress", "sfx/pbar_stop",
                                   "sfx/pbar_levelup",  "sfx/generic_touch",  "sfx/popup_close",   "sfx/popup_open"};

Group& addPlayLayer(const Core& core, Group& view)
{
    Group& layer = view.addGroup();
    layer.setScale(core.fit({core.config.gWidth, core.config.gHeight}).scaling);
    return layer;
}

} // namespace

Level::Level(Kit& kit, Group& view, LevelId id, LevelType type, const LevelDescription& description)
    : m_id(id), m_type(type), m_synapseMin(description.synapse_min), m_synapseMax(description.synapse_max),
      m_kit(kit), m_field{kit, addPlayLayer(kit.core, view), addPlayLayer(kit.core, view)}, m_hudLayer(view.addGroup()),
      m_partie(m_field.machines, [this](StateId state) { return makeState(state); }), m_report(kit, id, type)
{
    kit.platform.physics.setGravity({});
    kit.platform.physics.start();
    kit.core.scheduler.addToEnd(*this, [this] { m_field.machines.clean(); });

    AppEvents& events = kit.core.events;
    events.onPauseEvent.bind(*this, [this] { onPauseEvent(); });
    events.onResumeEvent.bind(*this, [this] {
        // A popup that closes after a loss must not set the scheduler going again.
        if (m_verdict != Verdict::Lost)
            onResumeEvent();
    });
    events.onRestartEvent.bind(*this, [this] { onRestartEvent(); });
    events.onQuitEvent.bind(*this, [this] { quitTo(SceneId::LevelSelect); });
    events.onQuitToBigbookEvent.bind(*this, [this] { quitTo(SceneId::BigBook); });
}

void Level::afterTrans()
{
    kit().core.scheduler.start();
    setState(StateId::VBEntry);
}

Size Level::screenSize() const
{
    // Dividing by the layer's scale gives play units: at a scale of 0.5, a display 1000 wide shows
    // 2000 of them.
    return kit().platform.display.contentSize * (1 / m_field.gameLayer.xScale);
}

void Level::onPauseEvent()
{
    kit().core.scheduler.stop();
}

void Level::onResumeEvent()
{
    kit().core.scheduler.start();
}

void Level::preloadAssets(const std::vector<std::string>& sheets, std::vector<std::string> sounds)
{
    kit().core.spriteManager.required(sheets);
    sounds.insert(sounds.end(), kCommonSounds.begin(), kCommonSounds.end());
    kit().audioManager.loadSoundList(sounds);
}

RewardClaim* Level::completeCurrentLevel(Victory victory)
{
    // A second win, or a win after a loss, gets no claim and so cannot be rewarded.
    if (m_verdict != Verdict::Undecided)
        return nullptr;
    m_verdict = Verdict::Won;
    // Drawn before the victory is moved into the claim, so the claim holds the final number.
    victory.synapses = kit().platform.random.between(m_synapseMin, m_synapseMax);
    m_claim = std::make_unique<RewardClaim>(kit(), m_id, std::move(victory));
    // The outside and the map tell of a completion only when the save knows of it.
    m_claim->whenSettled(*this, [this](const Reward& reward) {
        // A win that was not stored leaves both the report and the chapter progress untouched.
        if (!reward.isStored)
            return;
        m_report.completed(reward.gears, reward.synapses);
        noteChapterEnd();
    });
    return m_claim.get();
}

bool Level::failCurrentLevel()
{
    if (m_verdict != Verdict::Undecided)
        return false;
    m_verdict = Verdict::Lost;
    m_report.failed();
    return true;
}

void Level::noteChapterEnd()
{
    if (!GameMap::endsChapter(m_id))
        return;
    RunState& run = kit().core.run;
    run.ChapterCompleted = m_id.chapter;
    // The last chapter has none after it. Winning 2_13 turns the selector to chapter 3; winning
    // 5_13 leaves it where it is.
    if (m_id.chapter < GameMap::kChapterCount)
        run.LevelSelectorChapter = m_id.chapter + 1;
}

void Level::onRestartEvent()
{
    kit().core.scheduler.restart();
    int& restarts = kit().core.run.HintCounter;
    // The count is kept in the run state, because each restart leaves this level. From 0 it goes
    // 1, 2, 0, so every third restart shows a hint.
    restarts = (restarts + 1) % kRestartsForHint;
    leave(sceneOf(m_type), restarts == 0);
}

void Level::quitTo(SceneId scene)
{
    // The limit is 100 - 10 = 90, so draws from 91 to 100 bring a hint.
    leave(scene, kit().platform.random.between(1, 100) > 100 - kHintPercent);
}

void Level::leave(SceneId next, bool withHint)
{
    // The claim on a win goes with the level: leaving waits for it, for a few seconds at the most.
    if (m_claim && !m_claim->reward()) {
        // Once the claim is answered, leave runs again with the same arguments and gets past this
        // check.
        m_claim->whenSettled(*this, [this, next, withHint](const Reward&) { leave(next, withHint); });
        return;
    }
    // The transition calls this later, and the handle makes it do nothing if the level is gone by
    // then.
    const auto cleanUp = [level = Handle<Level>(this)] {
        if (level)
            level->terminate();
    };
    kit().transition.toScreen(withHint ? SceneId::LoadingHint : SceneId::Loading, {next, m_id, cleanUp});
}

void Level::terminate()
{
    // The state changes while the machines still exist; they are removed only after that.
    setState(StateId::Terminated);
    retire();
    m_field.machines.removeAll();
    Core& core = kit().core;
    core.scheduler.stop();
    core.scheduler.reset();
    core.platform.physics.stop();
    // Empty lists ask for nothing, which lets go of the sheets and sounds that the level had
    // loaded.
    core.spriteManager.required({});
    core.audio.required({});
}

} // namespace vb
