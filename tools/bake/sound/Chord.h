#pragma once

#include "bake/sound/Abc.h"

#include <array>

namespace vb::bake::sound {

/// A chord symbol as it stands in a chart. Its tones are pitch classes, and its times are in crotchets.
struct Chord {
    double start = 0;
    double end = 0;
    int bass = 0;
    int third = 0;
    int fifth = 0;
    int seventh = 0; ///< The root again, in a plain triad.

    /// The three tones that give the chord its colour above the bass.
    std::array<int, 3> colours() const { return {third, fifth, seventh}; }
};

using Chart = std::vector<Chord>;

/// Reads "C | Am F | G7/B |": the chords of a bar share it equally. They sound `transpose` semitones higher.
Chart readChart(const Notation& notation, Metre metre, int transpose);

} // namespace vb::bake::sound
