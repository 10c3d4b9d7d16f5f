/*
 * Runs a survival on top of the fight level: playFrame() keeps the waves coming and the clock
 * going, while the food follows a chain of its own. An item is booked, appears after a cooldown,
 * and books the next one when it is eaten, so there is one at a time. Eating the last one wins;
 * the clock running out, or the linked creature going down, loses. Once there is a verdict,
 * playFrame() does nothing more.
 */
#include "level/survie/LevelSurvie.h"

#include "interface/Kit.h"
#include "level/bataille/state/Celebration.h"
#include "level/hud/SurvivalHud.h"
#include "play/action/WinAction.h"
#include "play/machine/ItemSurvie.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"
#include "utils/SheetList.h"

#include <utility>

namespace vb {
namespace {

constexpr LevelId kTutorialLevel{1, 4};
constexpr int kTicksBeforeTutorial = 50;

/// The last helping has been eaten: the robots collapse, and the creatures take a bow.
class FinalCelebration : public Celebration {
public:
    explicit FinalCelebration(FightLevel& level) : Celebration(level, {100, 200, 300, 400, 500, 600, 700, 800, 900}) {}

    void enter() override
    {
        for (VaskTracker* robot : m_level.field().machines.list<VaskTracker>())
            robot->die();
        Celebration::enter();
    }

private:
    void celebrate(VaskBimble& creature, std::function<void()> onCelebrated) override
    {
        creature.addAction<WinAction>(Priority::kCheer, std::move(onCelebrated));
    }
};

} // namespace

// The base is given a view of the parameter's part and a lambda that captures by reference, so
// both are good only while the constructor runs. After that the data lives in m_description, which
// m_timeLeft must be read from because the parameter has been moved away.
LevelSurvie::LevelSurvie(Kit& kit, Group& view, LevelId id, SurvivalDescription description)
    : FightLevel(kit, view, id, description, {&description.part, 1},
                 {.type = LevelType::Survival,
                  .sheets = SheetList::survie(),
                  .sounds = {"sfx/gulp", "sfx/survie_dring"},
                  .music = "music/survie",
                  .flash = {kBlack, 2},
                  .addHud = [&](Group& layer, BattleHud::Commands commands) -> BattleHud& {
                      return layer.add<SurvivalHud>(kit, description.syn_color, std::move(commands),
                                                    description.food->linkedVB, description.foodCount);
                  }}),
      m_description(std::move(description)), m_timeLeft(m_description.time)
{
}

void LevelSurvie::afterTrans()
{
    // Replaces the 4:44 that the clock is built with.
    survivalHud().updateTextChrono(m_timeLeft);
    FightLevel::afterTrans();
}

CreatureId LevelSurvie::linkedVB() const
{
    return m_description.food->linkedVB;
}

std::unique_ptr<LevelState> LevelSurvie::makeState(StateId state)
{
    switch (state) {
    case StateId::Celebration:
        return std::make_unique<FinalCelebration>(*this);
    case StateId::EndSequence:
        return makeEndSequence(0);
    default:
        return FightLevel::makeState(state);
    }
}

// The story stops the scheduler, so these delays count from when it is closed.
void LevelSurvie::nextPart()
{
    Scheduler& scheduler = kit().core.scheduler;
    // This is called both at the start and after a victory, and the verdict tells which.
    if (verdict() == Verdict::Won) {
        tellStory("end");
        scheduler.callLater(*this, 1, [this] { setState(StateId::EndSequence); });
        return;
    }
    tellStory("start");
    if (id() == kTutorialLevel)
        scheduler.callLater(*this, kTicksBeforeTutorial, [this] { hud().showTutorial(1); });
    nextWave();
}

void LevelSurvie::playFrame()
{
    if (verdict() != Verdict::Undecided)
        return;
    // The next wave is booked while one robot may still be standing. Without isWaveWaiting(),
    // another would be booked on every frame until the first arrived.
    if (robotsLeft() <= 1 && !isWaveWaiting())
        nextWave();
    // Books the first item on the first frame of play only; nextItem() books the others.
    if (!std::exchange(m_isServing, true))
        bookItem();
    updateChrono();
}

void LevelSurvie::checkLosing()
{
    const auto isLinkedAndDown = [this](const VaskBimble* each) {
        return each->id() == linkedVB() && !each->isAlive();
    };
    // Losing another creature is not a defeat as long as one is alive. The second test is also
    // needed for an empty list, on which any_of is false.
    if (std::ranges::any_of(creatures(), isLinkedAndDown) || field().machines.listAlive<VaskBimble>().empty())
        prepareLose(Defeat::Kind::LinkedDown);
}

void LevelSurvie::tellStory(std::string_view moment)
{
    const std::string_view name = keysOf(linkedVB()).name;
    hud().showSpecific(kit().core.i18n.getString(fmt::format("{}_survie_{}", moment, name)), fmt::format("s_{}", name));
}

void LevelSurvie::nextWave()
{
    // The waves go round: with three of them the indices run 0, 1, 2, 0. The part must have at
    // least one wave.
    bookWave(m_description.part, m_waveCounter++ % m_description.part.waves.size());
}

void LevelSurvie::bookItem()
{
    // The cooldown is in the clock's unit, but it is counted in ticks where updateChrono() counts
    // frames, so on a slow machine food comes sooner by the clock.
    kit().core.scheduler.callLater(*this, m_description.foodCooldown * Scheduler::frame_per_tick,
                                   [this] { popNewItem(); });
}

void LevelSurvie::popNewItem()
{
    Random& random = kit().platform.random;
    // Columns and rows are numbered from 1.
    const int column = random.between(1, FieldLayout::kColumns);
    const Vector2D spot = layout().foodSpot(column, random.between(1, FieldLayout::kRows));
    auto& item = field().machines.add<ItemSurvie>(field(), *m_description.food, spot);
    item.eaten.bind(*this, [this] { nextItem(); });
    touchRouter().watch(item);
}

void LevelSurvie::nextItem()
{
    // Counted before the test, so that with a foodCount of 10 the tenth item fills the bar and
    // goes on to win().
    survivalHud().updateBar(++m_itemsEaten);
    if (m_itemsEaten < m_description.foodCount)
        bookItem();
    else if (win(m_description.part.xp_value, 0))
        setState(StateId::Celebration);
}

// It counts frames, not ticks: on a machine that falls behind, the player is not short of time as well.
void LevelSurvie::updateChrono()
{
    // If frame_per_tick were 30, 29 frames would return here and the 30th would take one off the
    // clock.
    if (++m_tickCounter < Scheduler::frame_per_tick)
        return;
    m_tickCounter = 0;
    survivalHud().updateTextChrono(--m_timeLeft);
    // Tested after the display is updated, so the clock shows 0:00 when time is up.
    if (m_timeLeft <= 0)
        prepareLose(Defeat::Kind::TimeUp);
}

void LevelSurvie::prepareLose(Defeat::Kind kind)
{
    // The creatures die only if lose() accepts the defeat. Their own deaths can make checkLosing()
    // come back here, and this keeps the sequence from starting over.
    if (lose({kind, linkedVB()}))
        for (VaskBimble* creature : creatures())
            creature->die();
}

SurvivalHud& LevelSurvie::survivalHud()
{
    // The cast is unchecked and relies on the constructor's addHud, which makes a SurvivalHud.
    return static_cast<SurvivalHud&>(hud());
}

} // namespace vb
