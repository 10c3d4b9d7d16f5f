#pragma once

/// The ranks of actions in a fighter's queue: the higher runs first, and replaces whatever is not above it.
namespace vb::Priority {

constexpr int kIdle = 1;

// An entry: the walk in, what is done on arrival, and being ready to fight.
constexpr int kReady = 2;
constexpr int kArrival = 3;
constexpr int kWalkIn = 4;

constexpr int kFight = 5; ///< What a fighter does by itself between two shots.
constexpr int kAttackEnd = 6;
constexpr int kBelowOrders = 9;
constexpr int kOrder = 10; ///< An attack, or being sent somewhere.
constexpr int kDefence = 11;
constexpr int kInterrupt = 12;

// A celebration, last step first.
constexpr int kExperience = 13;
constexpr int kMastery = 14;
constexpr int kCheer = 15;
constexpr int kLineUp = 16;

constexpr int kDeath = 20;
constexpr int kAll = 99;

} // namespace vb::Priority
