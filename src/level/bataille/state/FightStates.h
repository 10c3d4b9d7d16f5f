#pragma once

#include "internal_data/SaveRecords.h"
#include "level/Partie.h"
#include "level/SavePatience.h"

#include <optional>

namespace vb {

class FightLevel;
class RewardClaim;
struct Wave;

/// The base of the states that battle and survival go through.
class FightState : public LevelState {
public:
    explicit FightState(FightLevel& level) : m_level(level) {}

protected:
    FightLevel& m_level;
};

/// The player's creatures walk in and take their stand. The team comes from the save, which another program may hold
/// for a moment; a team that cannot be read sends the player back to the map.
class VBEntry : public FightState {
public:
    using FightState::FightState;

    void enter() override;

private:
    void walkIn();

    std::vector<VaskBimbleRecord> m_team;
    std::size_t m_stillEntering = 0;
    std::optional<SavePatience> m_patience;
};

/// Sends a wave's robots in, each after its delay. The level leaves this state at once, and they still come.
class VTEntry : public FightState {
public:
    VTEntry(FightLevel& level, const Wave& wave) : FightState(level), m_wave(wave) {}

    void enter() override;

private:
    const Wave& m_wave;
};

/// The fight is on.
class GameState : public FightState {
public:
    using FightState::FightState;

    void enter() override;
};

/// The level is won: nothing can happen to the creatures any more, and the reward shows.
class EndSequence : public FightState {
public:
    EndSequence(FightLevel& level, RewardClaim& reward, int ticks) : FightState(level), m_reward(reward), m_ticks(ticks)
    {
    }

    void enter() override;

private:
    RewardClaim& m_reward;
    int m_ticks;
};

} // namespace vb
