#pragma once

#include <vector>

namespace vb::bake::sound {

constexpr int kOctave = 12;
constexpr int kMiddleC = 60;

/// One key held down. Times are in crotchets as a score is read, and in seconds once it is performed.
struct Note {
    double start = 0;
    double end = 0;
    int key = kMiddleC;
    int velocity = 100;
};

using Notes = std::vector<Note>;

/// 0 for any C, up to 11 for any B.
constexpr int pitchClassOf(int key)
{
    return (key % kOctave + kOctave) % kOctave;
}

/// A white key as a letter (0 for C, up to 6 for B) and octaves above middle C; a black key counts as the one below.
struct WhiteKey {
    int letter;
    int octave;
};

constexpr WhiteKey whiteKeyOf(int key)
{
    constexpr int kLetters[kOctave]{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    return {kLetters[pitchClassOf(key)], key / kOctave - kMiddleC / kOctave};
}

} // namespace vb::bake::sound
