#pragma once

#include "bake/clip/Statement.h"

namespace vb::bake {

/// Statements in the order written, of which a later one replaces an earlier one of the same name.
class Definitions {
public:
    /// The name is the statement's word at `nameAt`.
    explicit Definitions(size_t nameAt = 1) : m_nameAt(nameAt) {}

    void define(Statement statement);
    void scale(double factor);

    const Statement* find(std::string_view name) const;
    Words names() const;
    const Statements& all() const { return m_statements; }

private:
    size_t m_nameAt;
    Statements m_statements;
};

/// All that is written about one character, sorted by kind but not yet interpreted.
struct Character {
    std::string name;
    std::string sheet;
    Place place;
    Definitions parts{0};
    Definitions lists; ///< Groups and orders.
    Definitions poses;
    Definitions clips; ///< Motions too.
};

/// The characters that a script defines for baking, which leaves out those of the files that it includes.
Words charactersIn(const Statements& script);

/// The character's opening line in the script, or null.
const Statement* findCharacter(const Statements& script, std::string_view name);

/// The character whose lines follow `opening` in the script, on top of what it inherits.
Character readCharacter(const Statements& script, const Statement& opening, Character inherited);

/// The clip `derived`, whose line says like=, with the lines of `base` before its own.
Statement deriveClip(const Statement& base, const Statement& derived);

} // namespace vb::bake
