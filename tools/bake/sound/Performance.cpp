/*
 * Plays a score's form turn by turn and gives each voice its notes in seconds. For each turn the
 * chords are read into a chart, each voice's part is read and fitted according to its role, and
 * the notes are then swung, stressed and made slightly uneven. The chart's end sets the section's
 * length, so a section needs chords even if no voice plays them. Performance::seconds is the
 * running clock: it holds the start of the turn being played until all the voices are done.
 */
#include "bake/sound/Performance.h"

#include "bake/sound/Accompaniment.h"
#include "bake/sound/Dice.h"

#include <fmt/core.h>

#include <cmath>

namespace vb::bake::sound {
namespace {

constexpr int kHighestVelocity = 127;
constexpr int kStrongDrum = 105;
constexpr int kSoftDrum = 66;
// In crotchets, and measured after the beat: 2.05 counts as on it, 1.95 does not.
constexpr double kOnTheBeat = 0.1;
constexpr double kOffBeatForce = 0.92;
// No player is quite even.
constexpr double kLateSeconds = 0.004;
constexpr double kUnevenForce = 0.05;

/// A part shorter than its section goes round until the section ends.
Notes readPart(const Notation& part, const Line& key, const Section& section, const Chart& chart)
{
    const Passage passage = readAbc(part, section.metre, key);
    // The chart must not be empty, which playTurn checks first. In a section of 8 bars, a passage
    // of 2 is placed at bars 0, 2, 4 and 6, and one of 3 is refused.
    const int bars = std::lround(chart.back().end / section.metre.crotchets());
    if (bars % passage.bars != 0)
        throw BakeError(part.back().place,
                        fmt::format("{} bars do not fit the {} bars of section {}", passage.bars, bars, section.name));
    Notes notes;
    for (int bar = 0; bar < bars; bar += passage.bars) {
        const double offset = bar * section.metre.crotchets();
        for (const Note& note : passage.notes)
            notes.push_back({note.start + offset, note.end + offset, note.key, note.velocity});
    }
    return notes;
}

Notes transposed(Notes notes, int semitones)
{
    for (Note& note : notes)
        note.key += semitones;
    return notes;
}

// The written letter picks the drum and the octave picks the force, replacing the velocity that
// was read. Key 74, the D above middle C's octave, becomes drums[1] at velocity 66.
Notes onDrums(Notes notes, const std::vector<int>& drums, const Place& place)
{
    for (Note& note : notes) {
        const WhiteKey key = whiteKeyOf(note.key);
        if (key.letter >= std::ssize(drums))
            throw BakeError(place, fmt::format("this voice has no drum on {}", "CDEFGAB"[key.letter]));
        note.key = drums[key.letter];
        note.velocity = key.octave > 0 ? kSoftDrum : kStrongDrum;
    }
    return notes;
}

Notes notesOf(const Voice& voice, const Section& section, const Chart& chart)
{
    const auto found = section.parts.find(voice.name);
    // A voice with no part, or an empty one, rests for the section.
    if (found == section.parts.end() || found->second.empty())
        return {};
    const Notation& part = found->second;
    // A tune is written in the section's key and has to be transposed here. Figures are read in C
    // and left there, because the chart that bass and chords are fitted to is already transposed,
    // and for drums a letter is just a place in the list.
    const auto tune = [&] { return transposed(readPart(part, section.key, section, chart), section.transpose); };
    const auto figure = [&] { return readPart(part, {"C"}, section, chart); };
    switch (voice.role) {
    case Role::Second:
        return harmonise(tune(), chart);
    case Role::Bass:
        return fitBass(figure(), chart);
    case Role::Chords:
        return fitChords(figure(), chart);
    case Role::Drums:
        return onDrums(figure(), voice.drums, part.front().place);
    default:
        return tune();
    }
}

/// Notes lean on the beat, which is three quavers long in a metre like 6/8.
double stressAt(double crotchets, Metre metre)
{
    const double beat = metre.unit == 8 ? 1.5 : 1;
    return std::fmod(crotchets, beat) < kOnTheBeat ? 1 : kOffBeatForce;
}

// Whole beats stay where they are, and `swing` is the share of the beat that its first quaver
// takes. With 0.6, 2.5 moves to 2.6 and 2.25 to 2.3, while 0.5 changes nothing.
double swung(double crotchets, double swing)
{
    const double beat = std::floor(crotchets);
    const double quavers = 2 * (crotchets - beat);
    return beat + (quavers < 1 ? swing * quavers : std::lerp(swing, 1.0, quavers - 1));
}

void playTurn(const Turn& turn, const std::vector<Voice>& voices, Performance& performance, Dice& dice)
{
    const Section& section = turn.section;
    const Chart chart = readChart(section.chords, section.metre, section.transpose);
    if (chart.empty())
        throw BakeError(section.place, "the section has no %%chords");
    // 16 crotchets at tempo 120 last 8 seconds. A length given by the turn overrides the tempo,
    // and timeOf stretches the notes to fill it.
    const double seconds = turn.seconds.value_or(chart.back().end * 60 / section.tempo);
    const auto timeOf = [&](double crotchets) {
        return performance.seconds + seconds * swung(crotchets, section.swing) / chart.back().end;
    };
    for (std::size_t i = 0; i < voices.size(); ++i) {
        for (const Note& note : transposed(notesOf(voices[i], section, chart), kOctave * voices[i].octave)) {
            const int velocity = note.velocity * stressAt(note.start, section.metre) * (1 + kUnevenForce * dice.roll());
            // The velocity is kept at 1 or more because the sampler takes 0 for a key coming up.
            // Lateness applies to the start alone.
            performance.voices[i].push_back({timeOf(note.start) + kLateSeconds * (1 + dice.roll()), timeOf(note.end),
                                             note.key, std::clamp(velocity, 1, kHighestVelocity)});
        }
    }
    performance.seconds += seconds;
}

} // namespace

Performance perform(const Score& score)
{
    Performance performance{std::vector<Notes>(score.voices.size())};
    // One Dice runs through all the turns instead of starting over in each.
    Dice dice(1);
    for (const Turn& turn : score.form)
        playTurn(turn, score.voices, performance, dice);
    return performance;
}

} // namespace vb::bake::sound
