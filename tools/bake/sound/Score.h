#pragma once

#include "bake/sound/Abc.h"
#include "bake/sound/Instruments.h"

namespace vb::bake::sound {

/// How a voice's written notes become the keys it plays.
enum class Role { Melody, Second, Bass, Chords, Drums };

/// One player of the band, and its place in the mix.
struct Voice {
    std::string name;
    Place place;
    Instrument instrument;
    Role role = Role::Melody;
    std::vector<int> drums; ///< The keys for C, D, E and so on.
    int octave = 0;
    double level = 0;
    double pan = 0;
    double reverb = 0;
};

/// A stretch of music over one chart of chords.
struct Section {
    std::string name;
    Place place;
    Metre metre;
    Line key{"C"};
    double tempo = 120; ///< Crotchets a minute.
    double swing = 0.5; ///< How far into its crotchet a second quaver falls.
    int transpose = 0;
    Notation chords;
    std::map<std::string, Notation> parts; ///< By voice.
};

/// A section's turn in the piece, stretched to last `seconds` if that is given.
struct Turn {
    Section section;
    std::optional<double> seconds;
};

/// A piece of music as docs/sound.md describes it.
struct Score {
    std::vector<Voice> voices;
    std::vector<Turn> form;
    std::optional<double> ringOut; ///< Seconds after the last bar. A piece without it loops.
};

Score readScore(const std::string& path, Sources& sources);

} // namespace vb::bake::sound
