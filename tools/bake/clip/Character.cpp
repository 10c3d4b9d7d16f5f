/*
 * Sorts the statements of a script by character and by kind. charactersIn names the characters to
 * bake, findCharacter gives the opening line of one, and readCharacter gathers the lines from
 * there to the next opening on top of what is inherited. Definitions holds the statements of a
 * kind, where a repeated name replaces the earlier statement. deriveClip merges a clip with its
 * base, both here and when an Animator resolves like=.
 */
#include "bake/clip/Character.h"

#include <fmt/core.h>

#include <algorithm>

namespace vb::bake {
namespace {

const Words kKeywords = split("character rig group order pose clip motion include define use for if let");

bool opensCharacter(const Statement& statement)
{
    return statement.keyword() == "character";
}

// The words stay as written; the factor gathers in `unit`, and the children's units are scaled
// along with it.
void scaleLengths(Statement& statement, double factor)
{
    statement.unit *= factor;
    for (Statement& child : statement.children)
        scaleLengths(child, factor);
}

void scaleLengths(Character& character, double factor)
{
    // The lists, which hold groups and orders, are left unscaled.
    for (Definitions* definitions : {&character.parts, &character.poses, &character.clips})
        definitions->scale(factor);
}

/// A clip may build on the inherited clip that it replaces.
void defineClip(Definitions& clips, const Statement& clip)
{
    const Statement* replaced = clips.find(clip.word(1, "a name"));
    // A clip that is like its own name must be merged now: once define() has replaced the old one,
    // like= would point at the clip itself. Other names stay unresolved, so a clip may be like one
    // that is defined further down.
    clips.define(replaced && clip.option("like") == clip.words[1] ? deriveClip(*replaced, clip) : clip);
}

void take(Character& character, const Statement& statement)
{
    const std::string& keyword = statement.keyword();
    // The parts stand below the rig line, and the first word of each is its name. Groups and
    // orders share one set of names, and so do clips and motions, so one kind can replace the
    // other.
    if (keyword == "rig")
        for (const Statement& part : statement.children)
            character.parts.define(part);
    else if (keyword == "group" || keyword == "order")
        character.lists.define(statement);
    else if (keyword == "pose")
        character.poses.define(statement);
    else if (keyword == "clip" || keyword == "motion")
        defineClip(character.clips, statement);
    else
        statement.fail(unknown("keyword", keyword, kKeywords));
}

} // namespace

void Definitions::define(Statement statement)
{
    const std::string& name = statement.word(m_nameAt, "a name");
    // A replacement takes the place of the earlier statement, so an overridden clip keeps its
    // position in the order. find() gives a const pointer, hence the index.
    if (const Statement* earlier = find(name))
        m_statements[earlier - m_statements.data()] = std::move(statement);
    else
        m_statements.push_back(std::move(statement));
}

void Definitions::scale(double factor)
{
    for (Statement& statement : m_statements)
        scaleLengths(statement, factor);
}

// The pointer leads into the vector, so it holds only until the next define(), which may move the
// statements.
const Statement* Definitions::find(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_statements, [&](const auto& s) { return s.words[m_nameAt] == name; });
    return found == m_statements.end() ? nullptr : &*found;
}

Words Definitions::names() const
{
    Words names;
    for (const Statement& statement : m_statements)
        names.push_back(statement.words[m_nameAt]);
    return names;
}

Words charactersIn(const Statements& script)
{
    if (!script.empty() && !opensCharacter(script.front()))
        script.front().fail("expected \"character NAME\" first");
    Words names;
    for (const Statement& statement : script) {
        if (!opensCharacter(statement))
            continue;
        const std::string& name = statement.word(1, "a name");
        // findCharacter gives the first opening of that name, so any other address means a repeat.
        // This comes before the isIncluded test, so a clash with an included character is an error
        // too.
        if (findCharacter(script, name) != &statement)
            statement.fail(fmt::format("there is already a character \"{}\"", name));
        if (!statement.isIncluded)
            names.push_back(name);
    }
    return names;
}

const Statement* findCharacter(const Statements& script, std::string_view name)
{
    for (const Statement& statement : script)
        if (opensCharacter(statement) && statement.word(1, "a name") == name)
            return &statement;
    return nullptr;
}

Character readCharacter(const Statements& script, const Statement& opening, Character inherited)
{
    opening.allowOptions("like scale sheet");
    Character character = std::move(inherited);
    character.name = opening.words[1];
    character.sheet = opening.option("sheet").value_or(character.name + "_main");
    character.place = opening.place;
    const double scale = opening.numberOption("scale", 1);
    // This comes before the character's own lines are taken. With like= and scale=2, inherited
    // units double while the new lines keep theirs; without like=, the call after the loops scales
    // the own lines.
    scaleLengths(character, scale);

    for (const Statement& statement : opening.children)
        take(character, statement);
    // The index comes from the address, so `opening` must be an element of `script` itself and not
    // a copy.
    for (size_t k = &opening - script.data() + 1; k < script.size() && !opensCharacter(script[k]); ++k)
        take(character, script[k]);
    if (!opening.option("like"))
        scaleLengths(character, scale);
    return character;
}

Statement deriveClip(const Statement& base, const Statement& derived)
{
    Statement clip = derived;
    std::erase(clip.words, "like=" + *derived.option("like"));
    // Two words left means just "clip NAME", which takes over all that follows the base's name.
    // With a base "clip walk 12 like=step", "clip run like=walk" becomes "clip run 12 like=step",
    // while "clip run 8 like=walk" keeps its 8 and gains only like=step.
    if (clip.words.size() == 2)
        clip.words.insert(clip.words.end(), base.words.begin() + 2, base.words.end());
    else if (const auto ancestor = base.option("like"))
        clip.words.push_back("like=" + *ancestor);

    clip.children = base.children;
    // Lines of these two keywords replace the base's instead of adding to them: one `layers` line
    // in the derived clip drops all of the base's.
    for (const std::string_view replaced : {"layers", "death"})
        if (std::ranges::count(derived.children, replaced, &Statement::keyword))
            std::erase_if(clip.children, [&](const Statement& line) { return line.keyword() == replaced; });
    clip.children.insert(clip.children.end(), derived.children.begin(), derived.children.end());
    return clip;
}

} // namespace vb::bake
