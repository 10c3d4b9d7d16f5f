#pragma once

#include "level/Level.h"
#include "level/LevelDescription.h"
#include "level/bataille/CoveredSigns.h"
#include "level/bataille/Gadgets.h"
#include "level/bataille/TouchRouter.h"
#include "level/hud/BattleHud.h"
#include "play/Arena.h"
#include "play/machine/VaskBimble.h"

namespace vb {

/// What battle and survival share: the field, the team, the waves of robots, the selection and the gadgets.
class FightLevel : public Level, public Arena {
public:
    const BattleHud& hud() const { return m_hud; }
    BattleHud& hud() { return m_hud; }
    const FieldLayout& layout() const { return m_layout; }

    /// Those that are down too.
    std::vector<VaskBimble*> creatures() { return field().machines.list<VaskBimble>(); }

    /// The one whose defence the HUD offers, if any.
    const VaskBimble* selectedVB() const { return m_selectedVB.get(); }
    void selectVB(VaskBimble& creature);

    VaskBimble& spawnCreature(CreatureId creature, Vector2D at);

    /// `number` is its place in its wave.
    VaskTracker& spawnEnnemy(const RobotEntry& kind, Vector2D at, int number = 1);

    /// Fades all the scrap away.
    void clearScrap();

    /// The creatures have entered, or have celebrated.
    virtual void nextPart() = 0;

    /// The mode's own rules, once a frame while the fight is on.
    virtual void playFrame() = 0;

    Playfield& field() override { return Level::field(); }

protected:
    /// What sets a mode apart in the things that both have.
    struct Mode {
        LevelType type;
        std::vector<std::string> sheets;
        std::vector<std::string> sounds;
        std::string music;
        Gadgets::Flash flash;
        std::function<BattleHud&(Group& layer, BattleHud::Commands commands)> addHud;
    };

    FightLevel(Kit& kit, Group& view, LevelId id, const LevelDescription& description, std::span<const Part> parts,
               const Mode& mode);

    /// The states that both modes have.
    std::unique_ptr<LevelState> makeState(StateId state) override;

    void onPauseEvent() override;
    void onResumeEvent() override;

    /// Counts the wave's robots, with those that are still up, and lets them in when its cooldown is over.
    void bookWave(const Part& part, std::size_t index);
    virtual void beforeEntry(const Wave& /*wave*/) {}
    bool isWaveWaiting() const { return m_waveEntry.isPending(); }
    int robotsLeft() const { return m_totalEnnemy - m_ennemyKilled; }

    /// Each tells whether its verdict was the first.
    bool win(int xp, int masteryGain);
    bool lose(const Defeat& defeat);

    /// Closes a level that is won: the reward shows after so many ticks.
    std::unique_ptr<LevelState> makeEndSequence(int ticks);

    TouchRouter& touchRouter() { return m_touchRouter; }

private:
    int chapter() const override { return id().chapter; }
    bool isFighting() const override { return state() == StateId::Game; }
    void defenceBegan(AbilityId defence) override { report().noteDefence(defence); }
    void defenceTookEffect() override { updateDefAbility(); }
    void creatureFell(VaskBimble& creature) override;
    void countKill() override { ++m_ennemyKilled; }
    bool isLastWaveCleared() const override { return m_isLastWave && robotsLeft() <= 0; }
    void collectScrap(int synapses) override;

    BattleHud::Commands commands();
    void updateDefAbility();

    const FieldLayout m_layout;
    TouchRouter m_touchRouter;
    Gadgets m_gadgets;
    BattleHud& m_hud;
    CoveredSigns m_coveredSigns;
    Handle<VaskBimble> m_selectedVB;
    const Wave* m_wave = nullptr;
    Ticket m_waveEntry;
    bool m_isLastWave = false;
    int m_totalEnnemy = 0;
    int m_ennemyKilled = 0;
    RewardClaim* m_reward = nullptr;
};

} // namespace vb
