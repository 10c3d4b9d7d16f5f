/*
 * Leads a battle through its parts and waves and decides when to celebrate, win or lose.
 * nextPart() opens a part and playFrame() watches for a field without robots; both hand over to
 * nextWave(), which books a wave or changes the state. The counters hold what has already begun,
 * so part() works only after the first nextPart().
 */
#include "level/bataille/LevelBataille.h"

#include "interface/Kit.h"
#include "level/bataille/state/Celebration.h"
#include "play/action/GainActions.h"
#include "play/action/WinAction.h"
#include "utils/SheetList.h"

namespace vb {
namespace {

constexpr int kMasteryOfWin = 1;
constexpr int kTicksBeforeReward = 30;

/// Between two parts, each creature gains mastery and experience.
class PartCelebration : public Celebration {
public:
    PartCelebration(FightLevel& level, int xp) : Celebration(level, {200, 400, 600, 800}), m_xp(xp) {}

    void leave() override
    {
        Celebration::leave();
        checkLevelAchievements(m_level.kit());
    }

private:
    void celebrate(VaskBimble& creature, std::function<void()> onCelebrated) override
    {
        creature.effects().cleanAllEffects();
        creature.addAction<WinAction>(Priority::kCheer);
        creature.addAction<GainMaitriseAttackAction>(Priority::kMastery);
        // Of the three actions only this one is given onCelebrated, so the celebration hears back
        // from the experience gain alone.
        creature.addAction<GainXPAction>(Priority::kExperience, m_xp, std::move(onCelebrated));
    }

    int m_xp;
};

} // namespace

LevelBataille::LevelBataille(Kit& kit, Group& view, LevelId id, BattleDescription description)
    : FightLevel(kit, view, id, description, description.parts,
                 {.type = LevelType::Fight,
                  .sheets = SheetList::bataille(),
                  .music = fmt::format("music/bataille_{}", id.chapter),
                  .flash = {kWhite, 3},
                  .addHud = [&](Group& layer, BattleHud::Commands commands) -> BattleHud& {
                      return layer.add<BattleHud>(kit, description.syn_color, std::move(commands));
                  }}),
      m_description(std::move(description))
{
}

std::unique_ptr<LevelState> LevelBataille::makeState(StateId state)
{
    switch (state) {
    case StateId::Celebration:
        // The part counter has not moved on yet, so this is the experience of the part just
        // finished.
        return std::make_unique<PartCelebration>(*this, part().xp_value);
    case StateId::EndSequence:
        return makeEndSequence(kTicksBeforeReward);
    default:
        return FightLevel::makeState(state);
    }
}

void LevelBataille::nextPart()
{
    if (verdict() != Verdict::Undecided)
        return;
    // part() looks up the counter less one, so it must go up before the tutorial and the waves are
    // read.
    ++m_partCounter;
    m_waveCounter = 0;
    if (part().tuto)
        hud().showTutorial(*part().tuto);
    nextWave();
}

void LevelBataille::playFrame()
{
    if (robotsLeft() <= 0 && verdict() == Verdict::Undecided)
        nextWave();
}

void LevelBataille::beforeEntry(const Wave& wave)
{
    if (wave.vrb)
        hud().showVRB(*wave.vrb);
}

void LevelBataille::checkLosing()
{
    if (field().machines.listAlive<VaskBimble>().empty())
        lose({Defeat::Kind::AllDown});
}

// With three parts of two waves, wave counters 0 and 1 each book a wave and 2 ends the part: parts
// 1 and 2 lead to a celebration, part 3 to win(). The end sequence starts only if that returns
// true.
void LevelBataille::nextWave()
{
    if (m_waveCounter < part().waves.size()) {
        setState(StateId::Game);
        bookWave(part(), m_waveCounter++);
    } else if (m_partCounter < m_description.parts.size()) {
        setState(StateId::Celebration);
    } else if (win(part().xp_value, kMasteryOfWin)) {
        setState(StateId::EndSequence);
    }
}

} // namespace vb
