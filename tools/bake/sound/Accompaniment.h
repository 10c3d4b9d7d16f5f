#pragma once

#include "bake/sound/Chord.h"

namespace vb::bake::sound {

// A figure is written once, as if over a C chord, and these fit it to the chords of a chart.

/// C is the bass note; E, G and B are the third, fifth and seventh above it; D leads up to the next bass note.
/// Whatever is written, a new chord opens on its bass note.
Notes fitBass(const Notes& figure, const Chart& chart);

/// C, E and G are the low, middle and high note of a close chord that moves as little as it can at each change.
Notes fitChords(const Notes& figure, const Chart& chart);

/// A second part: under each note of the melody, the nearest chord tone that makes a third, fourth or sixth with it.
Notes harmonise(const Notes& melody, const Chart& chart);

} // namespace vb::bake::sound
