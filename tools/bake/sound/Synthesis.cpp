/*
 * Renders a layer of an effect into one signal by mixing its strikes in at their times. A sampled
 * layer goes to the sampler as notes and skips the rest. Otherwise each strike starts as noise or
 * an oscillator, then passes through drive, filters, formants and envelope in that order. Sweeps
 * are read by progress through the strike, so they stretch with its length.
 */
#include "bake/sound/Synthesis.h"

#include "bake/sound/Dice.h"
#include "bake/sound/Filter.h"
#include "bake/sound/Sampler.h"

#include <algorithm>

namespace vb::bake::sound {
namespace {

// The overtones of a struck plate, which are no multiples of its pitch.
constexpr double kMetalPartials[]{1, 1.59, 2.14, 2.76, 3.65, 5.4};
constexpr double kFormantGains[]{1, 0.7, 0.3};
constexpr double kFormantResonance = 5;
// The velocity of a strike at 0 decibels. One at -12 gets 105 * 0.501, cut to 52, and above about
// 3.3 decibels the ceiling of 127 holds.
constexpr double kSampleVelocity = 105;
constexpr double kSampleRingSeconds = 0.9;

double ratioOf(double semitones)
{
    return std::exp2(semitones / kOctave);
}

/// The sweep's frequency at `progress` (0 to 1), gliding evenly in pitch.
double along(const Sweep& sweep, double progress)
{
    // The sweep must not be empty. For {200, 800} at progress 0.5 the position is 0.5, giving 200
    // * 4^0.5 = 400, not the 500 of a straight line.
    const double position = progress * (sweep.size() - 1);
    const std::size_t from = position;
    const std::size_t to = std::min(from + 1, sweep.size() - 1);
    return sweep[from] * std::pow(sweep[to] / sweep[from], position - from);
}

/// A sawtooth with its cliff rounded over two samples, which keeps it from aliasing.
double saw(double cycles, double step)
{
    const double phase = cycles - std::floor(cycles);
    // `step` is the cycles per sample, so each correction reaches one sample to its side of the
    // cliff. At phase 0 the ramp's -1 and the correction's 1 meet at 0.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

double metal(double cycles, double step, double progress)
{
    double sum = 0;
    // Partials at or above half the sample rate are left out, as they would alias. Higher ones die
    // sooner: halfway through, partial 5.4 is down to about 0.05 of its start, while partial 1
    // does not fade here.
    for (double partial : kMetalPartials)
        if (partial * step < 0.5)
            sum += std::sin(kTurn * cycles * partial) * std::pow(1 - progress, partial - 1) / (1 + partial);
    return sum;
}

double wave(Source source, double cycles, double step, double progress)
{
    switch (source) {
    case Source::Triangle:
        return std::asin(std::sin(kTurn * cycles)) * 4 / kTurn;
    case Source::Saw:
        return saw(cycles, step);
    case Source::Square:
        // Two saws half a cycle apart: their ramps cancel and leave -1 or 1, with the rounded
        // cliffs kept.
        return saw(cycles, step) - saw(cycles + 0.5, step);
    case Source::Metal:
        return metal(cycles, step, progress);
    default:
        return std::sin(kTurn * cycles);
    }
}

/// Replaces each sample by `change(sample, seconds from the start, progress from 0 to 1)`.
template <typename Change>
void process(Signal& signal, Change change)
{
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = change(signal[i], static_cast<double>(i) / kSampleRate, static_cast<double>(i) / signal.size());
}

void oscillate(Signal& signal, const Layer& layer, double semitones)
{
    double cycles = 0;
    process(signal, [&](double, double time, double progress) {
        const double waver = layer.vibrato.depth * std::sin(kTurn * layer.vibrato.hertz * time);
        const double step = along(layer.pitch, progress) * ratioOf(semitones + waver) / kSampleRate;
        // The phase is summed sample by sample, so a gliding or wavering pitch bends the wave
        // without a jump.
        return wave(layer.source, cycles += step, step, progress);
    });
}

void filter(Signal& signal, double Filter::Bands::*band, const Sweep& sweep, double resonance, double semitones = 0)
{
    if (sweep.empty())
        return;
    // One filter runs through the whole signal and is only retuned, so its state carries over
    // between samples.
    Filter state(sweep.front(), resonance);
    process(signal, [&, ratio = ratioOf(semitones)](double sample, double, double progress) {
        state.tune(along(sweep, progress) * ratio);
        return state.split(sample).*band;
    });
}

Signal spoken(const Signal& buzz, const Layer& layer)
{
    Signal speech;
    for (std::size_t i = 0; i < layer.formants.size(); ++i) {
        // Each formant filters its own copy of the buzz, side by side rather than in a chain. No
        // semitones are passed, so the formants stay put when a strike changes pitch.
        Signal formant = buzz;
        filter(formant, &Filter::Bands::band, layer.formants[i], kFormantResonance);
        mixInto(speech, formant, kFormantGains[i]);
    }
    return speech;
}

double envelope(const Layer& layer, double time)
{
    const double full = layer.attack + layer.hold;
    // The squared sine starts at 0 and dips `hertz` times a second, so the level swings between 1
    // and 1 - depth.
    const double tremble = 1 - layer.tremolo.depth * std::pow(std::sin(kTurn / 2 * layer.tremolo.hertz * time), 2);
    if (time <= full)
        return tremble * std::min(time / layer.attack, 1.0);
    // A cubic fall that reaches 0 at the layer's end. With `full` at 0.1 and 0.5 seconds in all,
    // the level at 0.3 is 0.5^3 = 0.125.
    return tremble * std::pow((layer.seconds - time) / (layer.seconds - full), 3);
}

Signal strikeOnce(const Layer& layer, double semitones, Dice& dice)
{
    Signal signal(samplesIn(layer.seconds));
    if (layer.source == Source::Noise)
        std::ranges::generate(signal, [&] { return dice.roll(); });
    else
        oscillate(signal, layer, semitones);
    if (layer.drive > 0)
        process(signal, [&](double sample, double, double) { return std::tanh(sample * layer.drive); });
    // Filtering after the drive lets the filters shape the overtones that tanh adds. An empty
    // sweep leaves the signal as it is.
    filter(signal, &Filter::Bands::low, layer.lowpass, layer.resonance, semitones);
    filter(signal, &Filter::Bands::band, layer.bandpass, layer.resonance, semitones);
    filter(signal, &Filter::Bands::high, layer.highpass, layer.resonance, semitones);
    if (!layer.formants.front().empty())
        signal = spoken(signal, layer);
    // The envelope comes last, so it neither changes how hard the drive bites nor lets a ringing
    // filter outlast the strike.
    process(signal, [&](double sample, double time, double) { return sample * envelope(layer, time); });
    return signal;
}

Signal playSamples(const Layer& layer)
{
    Notes notes;
    for (const Strike& strike : layer.strikes) {
        // A sound font's gain goes with the square of the velocity.
        const int velocity = std::min(kSampleVelocity * gainOf(strike.decibels / 2), 127.0);
        // Keys are whole, so a fraction of a semitone is cut off: 1.5 plays as 1.
        notes.push_back(
            {strike.at, strike.at + layer.seconds, layer.key + static_cast<int>(strike.semitones), velocity});
    }
    Signal signal = playNotes(layer.instrument, notes);
    // Needs at least one strike. The latest end is searched for, as strikes may come in any order;
    // the fade then begins at that release.
    const double lastRelease = std::ranges::max(notes, {}, &Note::end).end;
    fadeOut(signal, samplesIn(lastRelease + kSampleRingSeconds), samplesIn(kSampleRingSeconds));
    return signal;
}

} // namespace

Signal synthesise(const Layer& layer)
{
    if (layer.source == Source::Sample)
        return playSamples(layer);
    Signal signal;
    // Shared by the layer's strikes, so each noisy one draws on from where the last stopped.
    Dice dice(samplesIn(layer.seconds));
    for (const Strike& strike : layer.strikes)
        mixInto(signal, strikeOnce(layer, strike.semitones, dice), gainOf(strike.decibels), samplesIn(strike.at));
    return signal;
}

} // namespace vb::bake::sound
