/*
 * Turns written music into timed notes by having abc2midi convert it in a temporary folder. The
 * notation is wrapped in a header, a bar of rest and a closing note, converted, checked for
 * complaints and read back as MIDI. Then the bar of rest is taken off the times, and the closing
 * note tells the number of bars before it is removed.
 */
#include "bake/sound/Abc.h"

#include "bake/sound/MidiFile.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace vb::bake::sound {
namespace {

/// A temporary folder in which abc2midi runs.
class Converter {
public:
    Converter()
    {
        // mkdtemp writes the real name over the X's, in `m_folder` itself.
        if (!mkdtemp(m_folder.data()))
            throw std::runtime_error("cannot make the folder " + m_folder);
    }

    ~Converter()
    {
        std::error_code ignored;
        // With an error code the removal does not throw, which a destructor must not do.
        std::filesystem::remove_all(m_folder, ignored);
    }

    // A copy would remove the folder while the other still uses it.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    Notes convert(const Notation& tune) const
    {
        std::ofstream file(m_folder + "/tune.abc");
        // std::endl flushes each line, which matters because the file is still open when abc2midi
        // reads it.
        for (const Line& line : tune)
            file << line.text << std::endl;
        const int status =
            std::system(fmt::format("cd '{}' && abc2midi tune.abc -o tune.mid >log 2>&1", m_folder).c_str());
        Sources results(m_folder);
        // The log is searched whatever the status, and before it is looked at, since a complaint
        // names a line and the status does not.
        const std::string log = results.read("log");
        for (const std::string& message : split(log, "\n"))
            failOnComplaint(message, tune);
        if (status != 0)
            throw BakeError(tune.back().place, "abc2midi failed: " + log);
        return readMidiNotes(results.read("tune.mid"));
    }

private:
    static void failOnComplaint(const std::string& message, const Notation& tune)
    {
        std::size_t line = 0;
        int reason = 0;
        // In "Warning in line-char 7-3 : ..." the line is 7 and the reason begins after the colon.
        // Lines count from 1 and six are put before the notation, so 7 is its first piece.
        if (std::sscanf(message.c_str(), "%*s in line-char %zu-%*d : %n", &line, &reason) == 1)
            throw BakeError(tune[std::clamp<std::size_t>(line, 1, tune.size()) - 1].place, message.substr(reason));
    }

    std::string m_folder = std::filesystem::temp_directory_path() / "vaskbimbles-abc-XXXXXX";
};

/// The bar before stops a short first bar from passing as an upbeat, and the note after shows where the music ends.
Notation tuneOf(const Notation& notation, Metre metre, const Line& key)
{
    const Place& first = notation.front().place;
    // A length in quavers: 3/4 gives 24/4, which is 6.
    const std::string wholeBar = fmt::format("{}/{}|", 8 * metre.beats, metre.unit);
    Notation tune{{"X:1", first},
                  {fmt::format("M:{}/{}", metre.beats, metre.unit), first},
                  {"L:1/8", first},
                  {"K:" + key.text, key.place},
                  {"%%MIDI nobeataccents", first},
                  {"z" + wholeBar, first}};
    tune.insert(tune.end(), notation.begin(), notation.end());
    tune.push_back({"C" + wholeBar, notation.back().place});
    return tune;
}

} // namespace

Passage readAbc(const Notation& notation, Metre metre, const Line& key)
{
    Passage passage{Converter().convert(tuneOf(notation, metre, key))};
    for (Note& note : passage.notes) {
        note.start -= metre.crotchets();
        note.end -= metre.crotchets();
    }
    // In 3/4, a closing note at crotchet 15 has moved to 12, and 12 / 3 makes 4 bars. This relies
    // on the closing note being last in the list.
    passage.bars = passage.notes.empty() ? 0 : std::lround(passage.notes.back().start / metre.crotchets());
    if (passage.bars < 1)
        throw BakeError(notation.front().place, "there is no whole bar here");
    passage.notes.pop_back();
    return passage;
}

} // namespace vb::bake::sound
