/*
 * Reads a score and the files it includes into voices, sections and a form. Each line goes to a
 * reader for directives, for a voice's music or for one-letter fields, and that reader changes the
 * section opened last or the score as a whole. Lines take effect in the order they are read, so
 * voices, phrases and sections must come before the lines that name them. Music is kept as text
 * with its phrases filled in, and is turned into notes when the score is performed.
 */
#include "bake/sound/Score.h"

namespace vb::bake::sound {
namespace {

constexpr double kUsualReverb = 0.3;

struct RoleName {
    std::string_view name;
    Role role;
};

constexpr RoleName kRoles[]{
    {"melody", Role::Melody}, {"second", Role::Second}, {"bass", Role::Bass}, {"chords", Role::Chords}};

// Takes the statement by value, since reading uses it up.
Voice readVoice(Statement statement)
{
    Voice voice{.name = statement.word("the voice's name"), .place = statement.place()};
    voice.instrument = instrumentNamed(statement.word("the instrument"), voice.place);
    for (const std::string& drum : statement.list("drums"))
        voice.drums.push_back(drumNamed(drum, voice.place));
    // A list of drums makes the voice a drummer, and plays= is then not read.
    voice.role = voice.drums.empty()
                     ? named(kRoles, statement.text("plays").value_or("melody"), "role", voice.place).role
                     : Role::Drums;
    voice.octave = statement.number("octave", {-3, 3}).value_or(0);
    voice.level = statement.number("level", {-40, 6}).value_or(0);
    voice.pan = statement.number("pan", {-1, 1}).value_or(0);
    // The default depends on the role, which must be settled by now: a bass stays dry.
    voice.reverb = statement.number("reverb", {0, 1}).value_or(voice.role == Role::Bass ? 0 : kUsualReverb);
    statement.finish();
    return voice;
}

Metre readMetre(const Line& line)
{
    const Words numbers = split(line.text, "/");
    if (numbers.size() != 2)
        throw BakeError(line.place, "a metre is written like 3/4");
    return {static_cast<int>(readNumber(numbers[0], {1, 12}, line.place)),
            static_cast<int>(readNumber(numbers[1], {2, 8}, line.place))};
}

double numberIn(const Line& line, Range range)
{
    return readNumber(line.text, range, line.place);
}

/// Takes the first word off a line.
std::string takeWord(Line& line, char end = ' ')
{
    // If `end` does not occur, the whole line is the word.
    std::string word = line.text.substr(0, line.text.find(end));
    // Drops the word, the `end` after it and any spaces that follow. "bass   C2 D2" gives "bass"
    // and leaves "C2 D2". If nothing follows, the search finds no position and the line is
    // emptied.
    line.text.erase(0, line.text.find_first_not_of(' ', word.size() + 1));
    return word;
}

class ScoreReader {
public:
    explicit ScoreReader(Sources& sources) : m_sources(sources) {}

    Score read(const std::string& path)
    {
        readFile({path});
        // mixDown takes the first turn of the form without checking that there is one.
        if (m_score.form.empty())
            throw BakeError({path, 1}, "the score has no %%form");
        return m_score;
    }

private:
    struct Phrase {
        std::string name;
        Notation notation;
    };

    /// Reads the file that `line` names.
    void readFile(const Line& line)
    {
        // The name is noted before the file is read, so a file that includes itself, directly or
        // through others, is not read again. A second include of the same name does nothing.
        if (m_files.insert(line.text).second)
            for (const Line& each : readLines(line.text, '%', m_sources, line.place))
                readLine(each);
    }

    void readLine(Line line)
    {
        // The readers take the line by reference, so they see what takeWord has left of it,
        // whichever argument is evaluated first.
        if (line.text.starts_with("%%"))
            readDirective(takeWord(line), line);
        else if (line.text.starts_with("[V:"))
            readPart(takeWord(line, ']').substr(3), line);
        else
            readField(takeWord(line, ':'), line);
    }

    void readField(const std::string& field, const Line& value)
    {
        if (field == "P")
            openSection(Statement(value));
        else if (field == "M")
            section().metre = readMetre(value);
        else if (field == "K")
            section().key = value;
        else if (field == "Q")
            section().tempo = numberIn(value, {30, 300});
        else if (field != "T")
            throw BakeError(value.place, "unknown field \"" + field + "\"");
    }

    void readDirective(const std::string& directive, Line& value)
    {
        if (directive == "%%include")
            readFile(value);
        else if (directive == "%%voice")
            m_score.voices.push_back(readVoice(Statement(value)));
        else if (directive == "%%phrase")
            definePhrase(takeWord(value), value);
        else if (directive == "%%chords")
            section().chords = expand(value);
        else if (directive == "%%transpose")
            section().transpose = numberIn(value, {-12, 12});
        else if (directive == "%%swing")
            section().swing = numberIn(value, {0.5, 0.75});
        else if (directive == "%%form")
            readForm(value);
        else if (directive == "%%ringout")
            m_score.ringOut = numberIn(value, {0.1, 5});
        else
            throw BakeError(value.place, "unknown directive \"" + directive + "\"");
    }

    /// What comes before the first section sets the defaults of them all.
    Section& section() { return m_sections.empty() ? m_defaults : m_sections.back(); }

    void openSection(Statement statement)
    {
        const std::optional<std::string> like = statement.text("like");
        // A copy, so changes to the new section leave the one it is like untouched. It takes over
        // everything, parts and chords included, as they stand now.
        Section opened = like ? named(m_sections, *like, "section", statement.place()) : m_defaults;
        opened.name = statement.word("the section's name");
        opened.place = statement.place();
        statement.finish();
        m_sections.push_back(opened);
        // From here each voice's next line counts as its first again, and replaces the inherited
        // part.
        m_written.clear();
    }

    /// A voice's first line in a section replaces what it inherited, and its later lines go on from there.
    void readPart(const std::string& voice, const Line& music)
    {
        // Called just for its check that the voice has been declared.
        named(m_score.voices, voice, "voice", music.place);
        // An inherited part is dropped on the first line even if that line is "tacet", which then
        // leaves an empty part, and the voice rests.
        Notation notation = m_written.insert(voice).second ? Notation{} : section().parts[voice];
        // Doubling replaces what the voice has so far with a copy of the other part. Lines added
        // to that part later are not followed.
        if (music.text.starts_with("@"))
            notation = partOf(music.text.substr(1), music.place);
        else if (music.text != "tacet")
            std::ranges::copy(expand(music), std::back_inserter(notation));
        section().parts[voice] = notation;
    }

    Notation partOf(const std::string& voice, const Place& place)
    {
        // Asked first because the [] below would otherwise create an empty part.
        if (!section().parts.contains(voice))
            throw BakeError(place, "\"" + voice + "\" has no part to double yet");
        return section().parts[voice];
    }

    // The music is expanded at once, so a phrase can use those defined before it but never itself.
    void definePhrase(const std::string& name, const Line& music) { m_phrases.push_back({name, expand(music)}); }

    /// Puts the phrases in for each "$name" and "$name*times".
    Notation expand(Line line) const
    {
        Notation notation;
        while (!line.text.empty()) {
            // Takes the text up to the next "$". From "C2 $riff*3 D2" it takes "C2 ", then the
            // step below takes "riff*3", and the next round takes "D2".
            if (const std::string plain = takeWord(line, '$'); !plain.empty())
                notation.push_back({plain, line.place});
            if (Line use{takeWord(line), line.place}; !use.text.empty()) {
                // Cuts "riff*3" into the name and a count of 3; with no count the phrase is put in
                // once. Its pieces keep the place where the phrase was written, so errors in them
                // point there.
                const Phrase& phrase = named(m_phrases, takeWord(use, '*'), "phrase", line.place);
                for (int times = use.text.empty() ? 1 : numberIn(use, {1, 64}); times > 0; --times)
                    std::ranges::copy(phrase.notation, std::back_inserter(notation));
            }
        }
        return notation;
    }

    void readForm(const Line& form)
    {
        // "A A=12.5 B" makes three turns, the second lasting 12.5 seconds whatever its tempo. A
        // further %%form line adds to the turns.
        for (const std::string& word : split(form.text)) {
            Line turn{word, form.place};
            m_score.form.push_back({named(m_sections, takeWord(turn, '='), "section", form.place)});
            if (!turn.text.empty())
                m_score.form.back().seconds = numberIn(turn, {0.1, 60});
        }
    }

    Sources& m_sources;
    Score m_score;
    Section m_defaults;
    std::vector<Section> m_sections;
    std::vector<Phrase> m_phrases;
    // The voices that have had a line since the current section was opened.
    std::set<std::string> m_written;
    std::set<std::string> m_files;
};

} // namespace

Score readScore(const std::string& path, Sources& sources)
{
    return ScoreReader(sources).read(path);
}

} // namespace vb::bake::sound
