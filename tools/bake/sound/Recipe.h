#pragma once

#include "bake/sound/Instruments.h"

#include <array>
#include <optional>

namespace vb::bake::sound {

enum class Source { Sine, Triangle, Saw, Square, Metal, Noise, Sample };

/// Frequencies that a sound glides through, evenly spaced over its length.
using Sweep = std::vector<double>;

/// A regular waver: so many times a second, by so much.
struct Wobble {
    double hertz = 0;
    double depth = 0;
};

/// One sounding of a layer.
struct Strike {
    double at = 0;
    double semitones = 0;
    double decibels = 0;
};

/// One ingredient of an effect; docs/sound.md says what each setting does.
struct Layer {
    Place place;
    Source source = Source::Sine;
    std::vector<Strike> strikes;
    double seconds = 0;
    double attack = 0;
    double hold = 0;
    double level = 0;
    Sweep pitch;
    Wobble vibrato;
    Wobble tremolo;
    double drive = 0;
    Sweep lowpass;
    Sweep bandpass;
    Sweep highpass;
    double resonance = 0;
    std::array<Sweep, 3> formants;
    Instrument instrument;
    int key = 0;
};

struct Recipe {
    std::string name;
    Place place;
    double loudness = 0;
    double reverb = 0;
    std::optional<double> loop; ///< Its length in seconds, for an effect that repeats.
    std::vector<Layer> layers;
};

std::vector<Recipe> readRecipes(const std::string& path, Sources& sources);

} // namespace vb::bake::sound
