/*
 * Measures how loud a recording sounds and holds its peaks under a ceiling. Both measures start
 * from the powers of short overlapping moments, weighted roughly as the ear hears: one averages
 * them without the pauses, the other takes the largest. The limiter works apart from them, with
 * one gain per sample that it smooths in both directions.
 */
#include "bake/sound/Loudness.h"

#include "bake/sound/Filter.h"

#include <algorithm>
#include <numeric>

namespace vb::bake::sound {
namespace {

constexpr double kMomentSeconds = 0.2;
constexpr std::size_t kStepsInMoment = 4;
constexpr double kPauseRatio = 0.1;
constexpr double kCeiling = 0.75;
constexpr double kDuckSeconds = 0.004;
constexpr double kRecoverSeconds = 0.08;

/// The ear hardly hears rumble, and hears treble some 4 dB louder than it is.
class Ear {
public:
    double hear(double sample)
    {
        const Filter::Bands bands = m_presence.split(m_rumble.split(sample).high);
        // As amplitudes, 1.58 is about 4 dB and 1.26 about 2 dB.
        return bands.low + 1.26 * bands.band + 1.58 * bands.high;
    }

private:
    Filter m_rumble{38, 0.5};
    Filter m_presence{1680};
};

/// The mean power of each of the overlapping moments.
std::vector<double> momentPowers(std::span<const Signal> channels)
{
    const std::size_t step = samplesIn(kMomentSeconds) / kStepsInMoment;
    // The extra steps give even the shortest sound a whole moment. One second fills 20 steps of 50
    // ms, which makes 24 steps and 21 moments.
    std::vector<double> steps(channels.front().size() / step + kStepsInMoment);
    for (const Signal& channel : channels) {
        // The filters remember earlier samples, so each channel starts with fresh ones.
        Ear ear;
        for (std::size_t i = 0; i < channel.size(); ++i)
            steps[i / step] += std::pow(ear.hear(channel[i]), 2);
    }
    std::vector<double> powers;
    for (auto first = steps.begin(); first + kStepsInMoment - 1 != steps.end(); ++first)
        powers.push_back(std::accumulate(first, first + kStepsInMoment, 0.0) / (step * kStepsInMoment));
    return powers;
}

double meanOf(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double decibelsOf(double power)
{
    return 10 * std::log10(power) - 0.69;
}

/// Lets the gain rise no faster than over `seconds`. Goes round twice, so that a loop's seam is smooth too.
template <typename Iterator>
void slowRises(Iterator first, Iterator last, double seconds)
{
    const float rate = 1 / (seconds * kSampleRate);
    float gain = 1;
    for (int round = 0; round < 2; ++round)
        for (Iterator it = first; it != last; ++it)
            *it = gain = std::min(*it, gain + (1 - gain) * rate);
}

} // namespace

double loudnessOf(std::span<const Signal> channels)
{
    std::vector<double> powers = momentPowers(channels);
    // Drops moments more than 10 dB under the mean. The loudest is never among them, so there is
    // something left to average. In silence nothing is dropped and the result is minus infinity.
    std::erase_if(powers, [pause = meanOf(powers) * kPauseRatio](double power) { return power < pause; });
    return decibelsOf(meanOf(powers));
}

double loudestMomentOf(std::span<const Signal> channels)
{
    return decibelsOf(std::ranges::max(momentPowers(channels)));
}

void limitPeaks(Recording& recording)
{
    // Shared by the channels to keep their balance. A sample of 1.5 gets a gain of 0.75 / 1.5 =
    // 0.5.
    Signal gains(recording.front().size(), 1);
    for (const Signal& channel : recording)
        for (std::size_t i = 0; i < gains.size(); ++i)
            if (std::abs(channel[i]) * gains[i] > kCeiling)
                gains[i] = kCeiling / std::abs(channel[i]);
    // Forwards, the gain recovers slowly after a peak; backwards, it begins to fall shortly before
    // one. Both passes only lower gains, so the ceiling still holds.
    slowRises(gains.begin(), gains.end(), kRecoverSeconds);
    slowRises(gains.rbegin(), gains.rend(), kDuckSeconds);
    for (Signal& channel : recording)
        std::ranges::transform(channel, gains, channel.begin(), std::multiplies{});
}

} // namespace vb::bake::sound
