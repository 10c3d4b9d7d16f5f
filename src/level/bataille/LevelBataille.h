#pragma once

#include "level/bataille/FightLevel.h"

namespace vb {

/// A battle: three parts of some waves each, with a celebration between them. It is lost when every creature is down.
class LevelBataille : public FightLevel {
public:
    using Description = BattleDescription;

    LevelBataille(Kit& kit, Group& view, LevelId id, BattleDescription description);

    /// Parts begun so far.
    std::size_t partCounter() const { return m_partCounter; }

private:
    std::unique_ptr<LevelState> makeState(StateId state) override;
    void nextPart() override;
    void playFrame() override;
    void beforeEntry(const Wave& wave) override;
    void checkLosing() override;

    void nextWave();
    const Part& part() const { return m_description.parts.at(m_partCounter - 1); }

    const BattleDescription m_description;
    std::size_t m_partCounter = 0;
    std::size_t m_waveCounter = 0;
};

} // namespace vb
