/*
 * Holds the names for instruments and drums and looks them up. An instrument becomes a program and
 * a bank of the sound font, while a drum becomes just a key, which sounds as that drum when a kit
 * plays it. Both lookups go through the same helper and hand it the place in the source along with
 * the name.
 */
#include "bake/sound/Instruments.h"

#include "bake/sound/Statement.h"

namespace vb::bake::sound {
namespace {

// The bank of the drum kits. Entries that give no bank keep the default of 0.
constexpr int kKits = 128;

// Programs count from 0, one less than in General MIDI lists that start at 1: the flute is 73 here
// and 74 there. New entries must keep to this count.
constexpr Instrument kInstruments[]{
    {"electric-piano", 4},  {"harpsichord", 6},      {"clavinet", 7},
    {"celesta", 8},         {"glockenspiel", 9},     {"music-box", 10},
    {"vibraphone", 11},     {"marimba", 12},         {"xylophone", 13},
    {"bells", 14},          {"drawbar-organ", 16},   {"church-organ", 19},
    {"accordion", 21},      {"harmonica", 22},       {"nylon-guitar", 24},
    {"steel-guitar", 25},   {"muted-guitar", 28},    {"double-bass", 32},
    {"electric-bass", 33},  {"slap-bass", 36},       {"fiddle", 40},
    {"cello", 42},          {"tremolo-strings", 44}, {"pizzicato", 45},
    {"harp", 46},           {"timpani", 47},         {"strings", 48},
    {"choir", 52},          {"trumpet", 56},         {"trombone", 57},
    {"tuba", 58},           {"muted-trumpet", 59},   {"horn", 60},
    {"brass", 61},          {"baritone-sax", 67},    {"oboe", 68},
    {"bassoon", 70},        {"clarinet", 71},        {"piccolo", 72},
    {"flute", 73},          {"ocarina", 79},         {"banjo", 105},
    {"kalimba", 108},       {"steel-drum", 114},     {"kit", 0, kKits},
    {"brushes", 40, kKits},
};

struct Drum {
    std::string_view name;
    int key;
};

// Keys follow the percussion map of General MIDI, in which 38 is a snare and 42 a closed hi-hat.
constexpr Drum kDrums[]{
    {"kick", 36},       {"rim", 37},       {"snare", 38},        {"clap", 39},        {"hat", 42},
    {"low-tom", 43},    {"pedal-hat", 44}, {"open-hat", 46},     {"tom", 47},         {"crash", 49},
    {"high-tom", 50},   {"ride", 51},      {"china", 52},        {"ride-bell", 53},   {"tambourine", 54},
    {"splash", 55},     {"cowbell", 56},   {"vibraslap", 58},    {"high-bongo", 60},  {"low-bongo", 61},
    {"high-conga", 63}, {"low-conga", 64}, {"high-timbale", 65}, {"low-timbale", 66}, {"high-agogo", 67},
    {"low-agogo", 68},  {"cabasa", 69},    {"guiro", 73},        {"claves", 75},      {"high-block", 76},
    {"low-block", 77},  {"triangle", 81},  {"shaker", 82},
};

} // namespace

Instrument instrumentNamed(std::string_view name, const Place& place)
{
    // The result is a copy, and its name stays valid because it views a string literal.
    return named(kInstruments, name, "instrument", place);
}

int drumNamed(std::string_view name, const Place& place)
{
    return named(kDrums, name, "drum", place).key;
}

} // namespace vb::bake::sound
