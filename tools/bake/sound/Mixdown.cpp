/*
 * Turns a score or a recipe into a finished recording. A score is performed first, then each voice
 * is sampled, levelled, panned and sent to a shared hall, while a recipe sums its synthesised
 * layers and adds a room. Both paths settle the ending after the reverb is mixed in, so that its
 * tail is treated with the rest, and both set the loudness last, on the complete mix.
 */
#include "bake/sound/Mixdown.h"

#include "bake/sound/Loudness.h"
#include "bake/sound/Performance.h"
#include "bake/sound/Reverb.h"
#include "bake/sound/Sampler.h"
#include "bake/sound/Synthesis.h"

#include <cmath>

namespace vb::bake::sound {
namespace {

constexpr double kMusicLoudness = -19;
constexpr double kHallSeconds = 1.7;
constexpr double kRoomSeconds = 0.9;
// As a peak, 100 dB below full scale.
constexpr double kSilence = 1e-5;
constexpr double kTailDecibels = -50;
constexpr double kLastFadeSeconds = 0.02;
// Decoders do not recognise an MP3 file of only a frame or two.
constexpr double kShortestSeconds = 0.12;

void requireSound(const Signal& signal, const Place& place)
{
    if (peakOf(signal) < kSilence)
        throw BakeError(place, "this makes no sound");
}

// The limiter comes after the gain, because the gain is what may push peaks too high.
void master(Recording& recording, double decibels)
{
    for (Signal& channel : recording)
        amplify(channel, gainOf(decibels));
    limitPeaks(recording);
}

void addVoice(Recording& mix, Signal& hall, const Voice& voice, const Notes& notes)
{
    const Signal signal = playNotes(voice.instrument, notes);
    requireSound(signal, voice.place);
    // Measuring each voice first makes its level independent of how loud its samples were
    // recorded.
    const double gain = gainOf(voice.level - loudnessOf({&signal, 1}));
    // The squares of cosine and sine add up to 1, so a voice keeps its power wherever it is
    // panned. At pan -1 the angle is 0 and all of it goes to the first channel.
    const double angle = (voice.pan + 1) * kTurn / 8;
    mixInto(mix[0], signal, gain * std::cos(angle));
    mixInto(mix[1], signal, gain * std::sin(angle));
    mixInto(hall, signal, gain * voice.reverb);
}

void trimTail(Signal& signal)
{
    const double quiet = peakOf(signal) * gainOf(kTailDecibels);
    const auto last = std::find_if(signal.rbegin(), signal.rend(), [&](float x) { return std::abs(x) > quiet; });
    const std::size_t fade = samplesIn(kLastFadeSeconds);
    // The reverse iterator's distance to rend() counts the samples up to and including the last
    // loud one, so the fade starts after it. If that one falls at 0.05 s, the length would be 0.07
    // s and is raised to 0.12 s.
    fadeOut(signal, std::max<std::size_t>(signal.rend() - last + fade, samplesIn(kShortestSeconds)), fade);
}

} // namespace

Recording mixDown(const Score& score)
{
    const Performance performance = perform(score);
    Recording mix(2);
    Signal hall;
    for (std::size_t i = 0; i < score.voices.size(); ++i)
        addVoice(mix, hall, score.voices[i], performance.voices[i]);
    const Recording wet = reverberate(hall, kHallSeconds);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        mixInto(mix[side], wet[side]);
        if (score.ringOut)
            fadeOut(mix[side], samplesIn(performance.seconds + *score.ringOut), samplesIn(*score.ringOut));
        else
            foldTail(mix[side], samplesIn(performance.seconds));
    }
    requireSound(mix.front(), score.form.front().section.place);
    // A mix that measures -25 is raised by 6 dB.
    master(mix, kMusicLoudness - loudnessOf(mix));
    return mix;
}

Recording mixDown(const Recipe& recipe)
{
    Signal mix;
    for (const Layer& layer : recipe.layers) {
        const Signal signal = synthesise(layer);
        requireSound(signal, layer.place);
        // The level sets the layer's peak, not its loudness: at 0 dB it peaks at 1. The silence
        // check above keeps the divisor from being 0.
        mixInto(mix, signal, gainOf(layer.level) / peakOf(signal));
    }
    requireSound(mix, recipe.place);
    mixInto(mix, reverberate(mix, kRoomSeconds).front(), recipe.reverb);
    if (recipe.loop)
        foldTail(mix, samplesIn(*recipe.loop));
    else
        trimTail(mix);
    Recording recording{mix};
    master(recording, recipe.loudness - loudestMomentOf(recording));
    return recording;
}

} // namespace vb::bake::sound
