/*
 * Turns clip text into a tree of statements in two passes. The first joins continued lines, strips
 * comments and splits the rest into words, noting the indent of lines that have any. The second
 * nests that flat list by indent alone. Errors carry the place of the line that the text began on.
 */
#include "bake/clip/Lines.h"

#include <sstream>

namespace vb::bake {
namespace {

struct IndentedLine {
    size_t indent;
    Statement statement;
};

bool isBlank(char letter)
{
    return kBlanks.find(letter) != kBlanks.npos;
}

// The last word in the list is the one being built, and a blank starts a new one. The empty words
// that runs of blanks leave behind are erased at the end, and so is a bare pair of quotes.
Words wordsOf(const std::string& line, const Place& place)
{
    Words words(1);
    for (size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        // Only a # before a blank or the line's end starts a comment, so "#3" stays a word.
        if (letter == '#' && (at + 1 == line.size() || isBlank(line[at + 1])))
            break;
        if (letter == '{' || letter == '"') {
            const size_t end = line.find(letter == '{' ? '}' : '"', at + 1);
            if (end == line.npos)
                throw BakeError(place, line.substr(at) + " is not closed");
            // Braces stay in the word, but quotes are dropped: a="b c" becomes the single word a=b
            // c.
            words.back() += letter == '{' ? line.substr(at, end - at + 1) : line.substr(at + 1, end - at - 1);
            at = end;
        } else if (letter == ';') {
            words.insert(words.end(), {";", ""});
        } else if (isBlank(letter)) {
            words.emplace_back();
        } else {
            words.back() += letter;
        }
    }
    std::erase(words, "");
    return words;
}

std::vector<IndentedLine> readLines(const std::string& path, std::string_view text)
{
    std::vector<IndentedLine> lines;
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        const Place place{path, ++number};
        // The place was made before this loop, so a joined line is reported under its first
        // number, while the count still moves past the lines taken in.
        for (std::string more; line.ends_with('\\') && std::getline(stream, more); ++number)
            line.replace(line.size() - 1, 1, ' ' + more);
        if (Words words = wordsOf(line, place); !words.empty())
            lines.push_back({line.find_first_not_of(kBlanks), {.words = std::move(words), .place = place}});
    }
    return lines;
}

/// Takes the lines from `next` on that are indented by at least `indent`.
Statements nest(std::vector<IndentedLine>& lines, size_t& next, size_t indent)
{
    Statements block;
    while (next < lines.size() && lines[next].indent >= indent) {
        IndentedLine& line = lines[next++];
        // One column more than the parent is enough. With indents 0, 4 and 2, the third line is a
        // sibling of the second, since both exceed 0.
        line.statement.children = nest(lines, next, line.indent + 1);
        block.push_back(std::move(line.statement));
    }
    return block;
}

} // namespace

Statements parseLines(const std::string& path, std::string_view text)
{
    std::vector<IndentedLine> lines = readLines(path, text);
    size_t next = 0;
    return nest(lines, next, 0);
}

} // namespace vb::bake
