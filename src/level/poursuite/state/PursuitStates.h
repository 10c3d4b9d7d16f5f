#pragma once

#include "level/Partie.h"

namespace vb {

class LevelPoursuite;
class RewardClaim;
struct TouchEvent;

namespace poursuite {

/// The base of the states that a pursuit goes through.
class State : public LevelState {
public:
    explicit State(LevelPoursuite& level) : m_level(level) {}

protected:
    LevelPoursuite& m_level;
};

/// The creature runs in, with Chang behind it.
class VBEntry : public State {
public:
    using State::State;

    void enter() override;
};

/// The chase: only in this state does the landscape move, and a touch make the creature jump.
class Pursuit : public State {
public:
    using State::State;

    void enter() override;

private:
    void launchVbJump(const TouchEvent& event);
};

/// Everybody holds still, for a popup or for the catch. Their clips play on unless the scheduler is stopped too.
class Pause : public State {
public:
    using State::State;

    void enter() override;
    void leave() override;
};

/// The creature has got away, and takes the middle of the screen.
class WinState : public State {
public:
    using State::State;

    void enter() override;
};

/// A defeat without the net: the creature goes down where it stands.
class LooseState : public State {
public:
    using State::State;

    void enter() override;
};

/// Tells of the escape, then shows the reward.
class EndSequence : public State {
public:
    EndSequence(LevelPoursuite& level, RewardClaim& reward) : State(level), m_reward(reward) {}

    void enter() override;

private:
    RewardClaim& m_reward;
};

} // namespace poursuite
} // namespace vb
