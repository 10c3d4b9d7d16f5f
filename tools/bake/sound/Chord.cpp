/*
 * Reads chord charts into a row of timed chords that follow one another without gaps. Each symbol
 * is taken apart from the left: the root, the kind of chord up to a slash, and the bass after it.
 * Semitones are added up first and folded into pitch classes last.
 */
#include "bake/sound/Chord.h"

namespace vb::bake::sound {
namespace {

struct Quality {
    std::string_view name;
    // In semitones above the root; a seventh of 0 is the root itself.
    int third, fifth, seventh;
};

constexpr Quality kQualities[]{
    {"", 4, 7, 0},   {"m", 3, 7, 0},   {"7", 4, 7, 10},   {"m7", 3, 7, 10},   {"maj7", 4, 7, 11}, {"6", 4, 7, 9},
    {"m6", 3, 7, 9}, {"dim", 3, 6, 0}, {"dim7", 3, 6, 9}, {"m7b5", 3, 6, 10}, {"sus4", 5, 7, 0},
};

/// Takes a note's name off the front of `text`.
int takePitch(std::string_view& text, const Place& place)
{
    // A letter's position is its distance from C in semitones, the blanks being black keys: E is 4
    // and F is 5. Bb becomes 11 - 1 = 10, and Cb is -1 until the caller folds it.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const std::size_t letter = text.empty() ? text.npos : kKeyboard.find(text.front());
    if (letter == text.npos)
        throw BakeError(place, "\"" + std::string(text) + "\" does not start with a note");
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return letter + accidental;
}

Chord readChord(std::string_view symbol, int transpose, const Place& place)
{
    // Shortens `symbol` too, so the slash is sought in what is left. In G7/B the root is 7, the
    // bass 11, and the seventh 7 + 10 = 17, folded to 5.
    const int root = takePitch(symbol, place) + transpose;
    const std::size_t slash = symbol.find('/');
    const Quality& quality = named(kQualities, symbol.substr(0, slash), "kind of chord", place);
    std::string_view bass = symbol.substr(slash + 1);
    return {.bass = pitchClassOf(slash == symbol.npos ? root : takePitch(bass, place) + transpose),
            .third = pitchClassOf(root + quality.third),
            .fifth = pitchClassOf(root + quality.fifth),
            .seventh = pitchClassOf(root + quality.seventh)};
}

} // namespace

Chart readChart(const Notation& notation, Metre metre, int transpose)
{
    Chart chart;
    double time = 0;
    for (const Line& line : notation) {
        for (const std::string& bar : split(line.text, "|")) {
            const Words symbols = split(bar);
            for (const std::string& symbol : symbols) {
                Chord& chord = chart.emplace_back(readChord(symbol, transpose, line.place));
                chord.start = time;
                // Two chords in a bar of 4/4 get 2 crotchets each. A bar without symbols takes no
                // time.
                chord.end = time += metre.crotchets() / symbols.size();
            }
        }
    }
    return chart;
}

} // namespace vb::bake::sound
