#pragma once

#include <numbers>
#include <span>
#include <vector>

namespace vb::bake::sound {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

/// One channel of sound, full scale at 1.
using Signal = std::vector<float>;

/// The channels of a finished sound, all of one length.
using Recording = std::vector<Signal>;

std::size_t samplesIn(double seconds);
double gainOf(double decibels);
double peakOf(std::span<const float> signal);
void amplify(Signal& signal, double gain);
void cutBelow(Signal& signal, double hertz);

/// Adds `part` from sample `offset` on, lengthening `mix` if need be.
void mixInto(Signal& mix, std::span<const float> part, double gain = 1, std::size_t offset = 0);

/// Makes a loop of `length` samples: what rings past its end is heard over its start, as it would be on a repeat.
void foldTail(Signal& signal, std::size_t length);

/// Ends the signal after `length` samples, the last `fade` of them dying away.
void fadeOut(Signal& signal, std::size_t length, std::size_t fade);

} // namespace vb::bake::sound
