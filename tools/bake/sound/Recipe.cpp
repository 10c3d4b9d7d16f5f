/*
 * Reads effects from a text file, one statement to a line. The first word of a line decides what
 * it is: "effect" opens a recipe, and anything else must name a source and adds a layer to the
 * recipe opened last. A layer's strikes, length and level are read for every source, and the
 * source then decides which of the sample, shaping and tone settings are asked for. Settings left
 * out get neutral defaults, except the few without which there is nothing to play or level.
 */
#include "bake/sound/Recipe.h"

#include "bake/sound/Dice.h"
#include "bake/sound/Note.h"
#include "bake/sound/Statement.h"

namespace vb::bake::sound {
namespace {

constexpr Range kSeconds{0, 10};
constexpr Range kHertz{10, 18000};
constexpr Range kSemitones{-48, 48};
constexpr Range kDecibels{-60, 12};
constexpr double kShortestAttack = 0.002;

struct SourceName {
    std::string_view name;
    Source source;
};

constexpr SourceName kSources[]{
    {"sine", Source::Sine},   {"triangle", Source::Triangle}, {"saw", Source::Saw},       {"square", Source::Square},
    {"metal", Source::Metal}, {"noise", Source::Noise},       {"sample", Source::Sample},
};

/// The resonances of a small creature's mouth.
struct Vowel {
    std::string_view name;
    std::array<double, 3> formants;
};

constexpr Vowel kVowels[]{
    {"a", {900, 1400, 2900}}, {"e", {560, 2150, 2900}}, {"i", {340, 2700, 3400}},
    {"o", {540, 920, 2800}},  {"u", {350, 780, 2600}},
};

template <typename T>
T required(const std::optional<T>& value, const std::string& key, const Statement& statement)
{
    if (!value)
        throw BakeError(statement.place(), key + "= is missing");
    return *value;
}

// Leaving the key out gives a rate and depth of 0. One range bounds both numbers.
Wobble readWobble(Statement& statement, const std::string& key)
{
    const std::vector<double> numbers = statement.numbers(key, {0, 2000});
    if (!numbers.empty() && numbers.size() != 2)
        throw BakeError(statement.place(), key + "= takes a rate and a depth");
    return numbers.empty() ? Wobble{} : Wobble{numbers[0], numbers[1]};
}

// Strikes go round the lists of starts and steps, each at its own pace. With at 0 and 0.5, every 2
// and times 4, and no scatter, they fall at 0, 0.5, 2 and 2.5.
std::vector<Strike> readStrikes(Statement& statement)
{
    std::vector<double> starts = statement.numbers("at", kSeconds);
    // An empty list becomes a single 0, so that the remainders below never divide by zero.
    starts.resize(std::max<std::size_t>(starts.size(), 1));
    std::vector<double> steps = statement.numbers("steps", kSemitones);
    // The longer list sets the default count. It is taken before steps is padded, and starts
    // already has an entry, so the count is at least 1.
    const int times = statement.number("times", {1, 200}).value_or(std::max(starts.size(), steps.size()));
    steps.resize(std::max<std::size_t>(steps.size(), 1));
    const double every = statement.number("every", kSeconds).value_or(0);
    const double climb = statement.number("climb", kSemitones).value_or(0);
    const double fade = statement.number("fade", {-12, 12}).value_or(0);
    const double scatter = statement.number("scatter", {0, 24}).value_or(0);
    Dice dice(times);
    std::vector<Strike> strikes;
    for (int i = 0; i < times; ++i) {
        // The first strike never slips, so the effect begins on time. The others slip by a share
        // of `every`, and so stay put when that is 0.
        const double slip = scatter > 0 && i > 0 ? 0.4 * dice.roll() : 0;
        const auto round = i / starts.size();
        // Climb and fade add up from strike to strike: with a fade of 3, the third strike is 6 dB
        // down. A negative fade makes the strikes grow louder.
        strikes.push_back({starts[i % starts.size()] + (round + slip) * every,
                           steps[i % steps.size()] + i * climb + scatter * dice.roll(), -i * fade});
    }
    return strikes;
}

void readTone(Statement& statement, Layer& layer)
{
    layer.pitch = statement.numbers("pitch", kHertz);
    layer.vibrato = readWobble(statement, "vibrato");
    if (layer.pitch.empty())
        throw BakeError(layer.place, "pitch= is missing");
}

void readSample(Statement& statement, Layer& layer)
{
    layer.instrument = instrumentNamed(statement.word("the instrument"), layer.place);
    const std::optional<std::string> drum = statement.text("drum");
    // A named drum settles the key, and key= is then not read.
    layer.key = drum ? drumNamed(*drum, layer.place) : statement.number("key", {21, 108}).value_or(kMiddleC);
}

// Needs layer.seconds to be set. Attack and hold must fit in it together: in a layer of 0.5 s, an
// attack of 0.1 leaves at most 0.4 for the hold.
void readShaping(Statement& statement, Layer& layer)
{
    layer.attack = statement.number("attack", {kShortestAttack, layer.seconds}).value_or(kShortestAttack);
    layer.hold = statement.number("hold", {0, layer.seconds - layer.attack}).value_or(0);
    layer.tremolo = readWobble(statement, "tremolo");
    layer.drive = statement.number("drive", {0, 50}).value_or(0);
    layer.lowpass = statement.numbers("lowpass", kHertz);
    layer.bandpass = statement.numbers("bandpass", kHertz);
    layer.highpass = statement.numbers("highpass", kHertz);
    layer.resonance = statement.number("q", {0.3, 40}).value_or(1);
    for (const std::string& name : statement.list("vowels"))
        for (std::size_t i = 0; i < layer.formants.size(); ++i)
            layer.formants[i].push_back(named(kVowels, name, "vowel", layer.place).formants[i]);
}

Layer readLayer(const std::string& source, Statement& statement)
{
    Layer layer{statement.place(), named(kSources, source, "source", statement.place()).source, readStrikes(statement)};
    // Comes before readShaping, which takes its ranges from it. The least length, 0.005, is above
    // kShortestAttack, so the attack's range is never upside down.
    layer.seconds = required(statement.number("for", {0.005, 10}), "for", statement);
    layer.level = statement.number("level", kDecibels).value_or(0);
    if (layer.source == Source::Sample)
        readSample(statement, layer);
    else
        readShaping(statement, layer);
    // Noise has no pitch to set, and a sample takes its pitch from a key instead.
    if (layer.source != Source::Sample && layer.source != Source::Noise)
        readTone(statement, layer);
    return layer;
}

// Loop stays empty for an effect that plays once, which is how mixDown tells the two apart. The
// layers are added by the lines that follow.
Recipe readHeading(Statement& statement)
{
    return {.name = statement.word("the effect's name"),
            .place = statement.place(),
            .loudness = required(statement.number("loudness", {-40, -10}), "loudness", statement),
            .reverb = statement.number("reverb", {0, 1}).value_or(0),
            .loop = statement.number("loop", {0.2, 10})};
}

} // namespace

std::vector<Recipe> readRecipes(const std::string& path, Sources& sources)
{
    std::vector<Recipe> recipes;
    for (const Line& line : readLines(path, '#', sources)) {
        Statement statement(line);
        const std::string first = statement.word("the first word");
        if (first == "effect")
            recipes.push_back(readHeading(statement));
        else if (recipes.empty())
            throw BakeError(line.place, "a layer comes before any effect");
        else
            recipes.back().layers.push_back(readLayer(first, statement));
        statement.finish();
    }
    return recipes;
}

} // namespace vb::bake::sound
