#pragma once

/// The ranks of actions in a pursuit: the higher runs first, and replaces whatever is not above it.
namespace vb::PursuitPriority {

// The entry, last step first.
constexpr int kTaunt = 2;
constexpr int kTakeBody = 3;
constexpr int kEnter = 5;
constexpr int kPursuerEnters = 10;

// The chase.
constexpr int kRunOn = 4;
constexpr int kOnGround = 5; ///< Setting off, moving up a place or being caught: each waits for the landing.
constexpr int kFall = 6;
constexpr int kRebound = 7;
constexpr int kJump = 8;
constexpr int kSetback = 8;
constexpr int kGiveUp = 8;

// The end.
constexpr int kLastPose = 10;
constexpr int kTakeStage = 11;
constexpr int kDistress = 12;
constexpr int kNetDown = 13;
constexpr int kNetUp = 14;
constexpr int kUnderNet = 15;

// A robot's end.
constexpr int kStomped = 16;
constexpr int kExploded = 20;

} // namespace vb::PursuitPriority
