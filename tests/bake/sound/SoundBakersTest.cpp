/*
 * Feeds short scores and sound recipes to the bakers and checks either the place and reason of a
 * refusal or the notes that come out. Good scores go through readScore and perform, and their keys
 * and start times are compared; bad ones go to a whole baker, which must throw. The texts are
 * written to a temporary folder that the shared Sources reads from.
 */
#include "bake/sound/Bakers.h"
#include "bake/sound/Performance.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vb::bake::sound {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Mistake {
    std::string source;
    int line;
    std::string reason;
};

class SoundBakers : public testing::Test {
protected:
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a baker opens it. Writing the same path again replaces the old text.
    void write(const std::string& path, const std::string& text) { std::ofstream(m_content.path() / path) << text; }

    Performance play(const std::string& score)
    {
        write("piece.abc", score);
        return perform(readScore("piece.abc", m_sources));
    }

    void expectRefused(Baker baker, const std::string& path, const Mistake& mistake)
    {
        write(path, mistake.source);
        const std::string place = path + ":" + std::to_string(mistake.line) + ": ";
        EXPECT_THAT([&] { baker(path, m_sources); },
                    ThrowsMessage<BakeError>(AllOf(StartsWith(place), HasSubstr(mistake.reason))))
            << mistake.source;
    }

    TemporaryDirectory m_content;
    // Must stay below m_content, since members are set up in the order they are declared and this
    // one takes its path.
    Sources m_sources{m_content.path()};
};

std::vector<int> keysOf(const Notes& notes)
{
    std::vector<int> keys;
    for (const Note& note : notes)
        keys.push_back(note.key);
    return keys;
}

TEST_F(SoundBakers, ABadScoreIsRefusedAtItsLine)
{
    const auto score = [](const std::string& fromLine4) {
        return "%%voice lead flute\nP:a\n%%chords C | G |\n" + fromLine4 + "\n%%form a\n";
    };
    const Mistake mistakes[]{
        {score("[V:lead] c7 | d8 |"), 4, "time units"},
        {score("[V:lead] c8 |\n[V:lead] d8 e |"), 5, "time units"},
        {score("[V:lead] c8 | d4"), 4, "time units"},
        {score("%%phrase short c6 |\n[V:lead] c8 | $short"), 4, "time units"},
        {score("[V:lead] c8 | d8 | e8 |"), 4, "3 bars do not fit the 2 bars"},
        {score("[V:lead] $missing"), 4, "missing"},
        {score("[V:leed] c8 |"), 4, "leed"},
        {score("%%chords C | Gwhat |"), 4, "what"},
        {score("%%voice other kazoo"), 4, "kazoo"},
        {score("%%voice beat kit drums=kick\n[V:beat] C4 D4 |"), 5, "no drum on D"},
        {score("%%include nowhere.abh"), 4, "nowhere.abh"},
        {score("[V:lead] z8 |"), 1, "no sound"},
    };
    for (const Mistake& mistake : mistakes)
        expectRefused(bakeMusic, "bad.abc", mistake);
}

TEST_F(SoundBakers, ABadRecipeIsRefusedAtItsLine)
{
    const std::string heading = "# A comment.\neffect beep loudness=-20\n";
    const Mistake mistakes[]{
        {"sine for=1 pitch=440", 1, "before any effect"},
        {heading, 2, "no sound"},
        {heading + "whistle for=1", 3, "whistle"},
        {heading + "sine for=1", 3, "pitch= is missing"},
        {heading + "sine for=1 pitch=440,high", 3, "not a number"},
        {heading + "sine for=1 pitch=440 atack=0.1", 3, "atack"},
        {heading + "sine for=1 pitch=440 attack=2", 3, "not a number"},
        {heading + "sine for=1 pitch=440 vibrato=5", 3, "a rate and a depth"},
    };
    for (const Mistake& mistake : mistakes)
        expectRefused(bakeEffects, "bad.sfx", mistake);
}

TEST_F(SoundBakers, FiguresFollowTheChordsAndEverythingIsTransposed)
{
    const Performance performance = play("K:Cm\n%%transpose 2\n"
                                         "%%voice lead flute\n%%voice second flute plays=second\n"
                                         "%%voice bass tuba plays=bass\n%%voice pad strings plays=chords\n"
                                         "P:a\n%%chords Cm | Fm G7 |\n"
                                         "[V:lead] e8 | a4 g4 |\n[V:second] @lead\n[V:bass] C4 G4 |\n[V:pad] G8 |\n"
                                         "%%form a\n");
    // In C minor e is E flat, key 75, and the transposition by 2 makes it 77.
    EXPECT_THAT(keysOf(performance.voices[0]), ElementsAre(77, 82, 81));
    EXPECT_THAT(keysOf(performance.voices[1]), ElementsAre(74, 79, 73));
    // One written bar serves both bars: before transposing it plays 36 43 over Cm, then 41 43 over
    // Fm and G7.
    EXPECT_THAT(keysOf(performance.voices[2]), ElementsAre(38, 45, 43, 45));
    // The whole-bar note is split where the chord changes in the second bar, so two bars give
    // three notes.
    EXPECT_THAT(keysOf(performance.voices[3]), ElementsAre(65, 67, 64));
}

TEST_F(SoundBakers, SectionsKeepTheirTempoOrStretchToTheSecondsGiven)
{
    const Performance performance =
        play("Q:60\n%%swing 0.75\n%%voice lead flute\nP:a\n%%chords C |\n[V:lead] cd z6 |\n%%form a a=2\n");
    EXPECT_DOUBLE_EQ(performance.seconds, 6);
    // At Q:60 a beat of two units lasts a second, and swing puts its second unit at 0.75. The
    // repeat squeezes 4 seconds into 2, so its second note falls at 4 + 0.75 / 2 = 4.375.
    const double starts[]{0, 0.75, 4, 4.375};
    // Has to stop the test on a mismatch, as the loop indexes the notes by the number of starts.
    ASSERT_EQ(performance.voices[0].size(), std::size(starts));
    for (std::size_t i = 0; i < std::size(starts); ++i)
        EXPECT_NEAR(performance.voices[0][i].start, starts[i], 0.015);
}

} // namespace
} // namespace vb::bake::sound
