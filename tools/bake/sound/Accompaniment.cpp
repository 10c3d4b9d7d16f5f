/*
 * Fits written figures and melodies to the chords of a chart. The three entry points share one
 * routine, which cuts each note where the chords change and asks a callback for the key of each
 * piece. They differ in that callback: a bass tone, a voice of a close chord, or a chord tone
 * under the melody.
 */
#include "bake/sound/Accompaniment.h"

#include <cstdlib>

namespace vb::bake::sound {
namespace {

constexpr int kLowestBass = 35;
constexpr double kShortestPiece = 0.1;

using Voicing = std::array<int, 3>;
constexpr Voicing kHomeVoicing{57, 61, 64};

enum Letter { C, D, E, F, G, A, B };

int atOrAbove(int key, int pitchClass)
{
    // From key 35, pitch class 7 is 8 semitones up, which gives 43.
    return key + pitchClassOf(pitchClass - key);
}

/// Gives each note the key that `keyFor(written note, chord number)` says. A held note moves when its chord does.
template <typename KeyFor>
Notes follow(const Notes& written, const Chart& chart, KeyFor keyFor)
{
    Notes notes;
    for (const Note& note : written) {
        const std::size_t before = notes.size();
        for (std::size_t i = 0; i < chart.size(); ++i) {
            // Where note and chord do not meet, the end comes before the start, and the test below
            // drops the piece along with slivers. The key is asked for regardless, so `keyFor` has
            // to cope with any chord of the chart.
            const Note piece{std::max(note.start, chart[i].start), std::min(note.end, chart[i].end), keyFor(note, i),
                             note.velocity};
            if (piece.end - piece.start < kShortestPiece)
                continue;
            // Only pieces of the same written note are joined, so a repeated note is still struck
            // again.
            if (notes.size() > before && notes.back().key == piece.key)
                notes.back().end = piece.end;
            else
                notes.push_back(piece);
        }
    }
    return notes;
}

int bassKey(int letter, const Chord& chord, const Chord& next)
{
    const int bass = atOrAbove(kLowestBass, chord.bass);
    switch (letter) {
    case D:
        return atOrAbove(kLowestBass, next.bass) - 1;
    case E:
        // Starting one above the bass keeps the tone off the bass note itself. In a plain C chord
        // the seventh is the root, and B gives 48 over a bass of 36.
        return atOrAbove(bass + 1, chord.third);
    case G:
        return atOrAbove(bass + 1, chord.fifth);
    case B:
        return atOrAbove(bass + 1, chord.seventh);
    default:
        return bass;
    }
}

int distance(const Voicing& from, const Voicing& to)
{
    return std::abs(from[0] - to[0]) + std::abs(from[1] - to[1]) + std::abs(from[2] - to[2]);
}

/// The inversion nearest to the one before, drawn a little towards home so that a long chart does not wander off.
Voicing nextVoicing(const Voicing& before, const Chord& chord)
{
    std::vector<Voicing> inversions;
    for (int floor = kHomeVoicing[0] - kOctave / 2; floor < kHomeVoicing[0] + kOctave / 2; ++floor) {
        Voicing& voicing = inversions.emplace_back(chord.colours());
        for (int& key : voicing)
            key = atOrAbove(floor, key);
        // Sorted so that `distance` compares low with low and high with high.
        std::ranges::sort(voicing);
    }
    // From home, a C chord becomes 55, 60, 64: it is 3 away, which costs 3 * 3 + 2 * 3 = 15,
    // against 45 for 60, 64, 67.
    return std::ranges::min(inversions, {}, [&](const Voicing& voicing) {
        return 3 * distance(before, voicing) + 2 * distance(kHomeVoicing, voicing);
    });
}

int keyUnder(int melody, const Chord& chord)
{
    // In order of preference: thirds, sixths, then the fourth and the fifth. Under 72 in a C
    // chord, 69 and 68 are no chord tones, so 64 is taken. Without a match the part goes an octave
    // down.
    for (int interval : {3, 4, 8, 9, 5, 7})
        if (std::ranges::count(chord.colours(), pitchClassOf(melody - interval)) > 0)
            return melody - interval;
    return melody - kOctave;
}

} // namespace

Notes fitBass(const Notes& figure, const Chart& chart)
{
    return follow(figure, chart, [&](const Note& written, std::size_t i) {
        const WhiteKey key = whiteKeyOf(written.key);
        // Also true of a note held over from an earlier chord. After the last chord, the next one
        // is the first again.
        const bool opensChord = written.start < chart[i].start + kShortestPiece;
        return bassKey(opensChord ? C : key.letter, chart[i], chart[(i + 1) % chart.size()]) + kOctave * key.octave;
    });
}

Notes fitChords(const Notes& figure, const Chart& chart)
{
    // Worked out beforehand for the whole chart, because each voicing depends on the one before.
    std::vector<Voicing> voicings;
    for (const Chord& chord : chart)
        voicings.push_back(nextVoicing(voicings.empty() ? kHomeVoicing : voicings.back(), chord));
    return follow(figure, chart, [&](const Note& written, std::size_t i) {
        const WhiteKey key = whiteKeyOf(written.key);
        // C and D give 0, E and F give 1, G and above give 2. Without the cap, B would give 3.
        return voicings[i][std::min<int>(key.letter, G) / 2] + kOctave * key.octave;
    });
}

Notes harmonise(const Notes& melody, const Chart& chart)
{
    return follow(melody, chart, [&](const Note& note, std::size_t i) { return keyUnder(note.key, chart[i]); });
}

} // namespace vb::bake::sound
