/*
 * Works on sound held as plain vectors of float samples, changing them in place; times become
 * sample counts and decibels become factors before they reach the loops.
 */
#include "bake/sound/Signal.h"

#include "bake/sound/Filter.h"

#include <algorithm>
#include <cmath>

namespace vb::bake::sound {

// A negative time counts as 0, since the cast to an unsigned size needs it. Half a second gives
// 22050.
std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

double peakOf(std::span<const float> signal)
{
    float peak = 0;
    for (float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Signal& signal, double gain)
{
    for (float& sample : signal)
        sample *= gain;
}

void cutBelow(Signal& signal, double hertz)
{
    Filter filter(hertz);
    for (float& sample : signal)
        sample = filter.split(sample).high;
}

void mixInto(Signal& mix, std::span<const float> part, double gain, std::size_t offset)
{
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[offset + i] += part[i] * gain;
}

void foldTail(Signal& signal, std::size_t length)
{
    // With a length of 4, sample 9 is added to sample 1. A signal shorter than the length is only
    // padded with silence.
    for (std::size_t i = length; i < signal.size(); ++i)
        signal[i % length] += signal[i];
    signal.resize(length);
}

void fadeOut(Signal& signal, std::size_t length, std::size_t fade)
{
    signal.resize(length);
    // Counts back from the end, where the factor is 0. The min keeps the index from wrapping when
    // the fade outlasts the signal.
    for (std::size_t i = 0; i < std::min(fade, length); ++i)
        signal[length - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fade);
}

} // namespace vb::bake::sound
