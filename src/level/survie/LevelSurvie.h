#pragma once

#include "level/bataille/FightLevel.h"

namespace vb {

class SurvivalHud;

/// A survival: the waves never end, and one creature must eat all its food before the clock runs out.
class LevelSurvie : public FightLevel {
public:
    using Description = SurvivalDescription;

    LevelSurvie(Kit& kit, Group& view, LevelId id, SurvivalDescription description);

    void afterTrans() override;

    CreatureId linkedVB() const;
    int timeLeft() const { return m_timeLeft; }
    int itemsEaten() const { return m_itemsEaten; }

private:
    std::unique_ptr<LevelState> makeState(StateId state) override;
    void nextPart() override;
    void playFrame() override;
    void checkLosing() override;

    void tellStory(std::string_view moment);
    void nextWave();
    void bookItem();
    void popNewItem();
    void nextItem();
    void updateChrono();
    void prepareLose(Defeat::Kind kind);
    SurvivalHud& survivalHud();

    const SurvivalDescription m_description;
    std::size_t m_waveCounter = 0;
    bool m_isServing = false;
    int m_itemsEaten = 0;
    int m_timeLeft;
    int m_tickCounter = 0;
};

} // namespace vb
