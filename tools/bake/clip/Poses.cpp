/*
 * Resolves a character's pose definitions into a map of part and channel values, then mixes
 * weighted poses on top of the rest state. Reading a definition uses the same mix for its bases,
 * so these must be in the map first. Only channels that a pose or its bases name are stored.
 */
#include "bake/clip/Poses.h"

#include "bake/expr/Expression.h"

#include <algorithm>

namespace vb::bake {

// "rest" is an empty pose, so naming it is valid and changes nothing.
Poses::Poses(const Character& character, const Rig& rig) : m_rig(rig), m_poses{{"rest", {}}}
{
    for (const Statement& definition : character.poses.all())
        read(definition, character.poses, 0);
}

void Poses::read(const Statement& definition, const Definitions& all, size_t depth)
{
    // A chain of different definitions can't be longer than their number, so going deeper means
    // that one leads back to itself.
    if (depth > all.all().size())
        definition.fail("this pose starts from itself");
    const auto changes = std::ranges::find(definition.words, ";");
    const Statement opening{Words(definition.words.begin(), changes), definition.place};
    opening.allowOptions("from");
    if (!opening.plainWords(2).empty())
        opening.fail("expected \"pose NAME [from=OTHER]\", with its changes on the lines below");

    const Words terms = split(opening.option("from").value_or(""), ",");
    // Bases are read first, wherever they are defined, and read again for another pose that needs
    // them. A name without a definition, such as "rest", is left to mix.
    for (const std::string& term : terms)
        if (const Statement* base = all.find(cut(term, '*').first))
            read(*base, all, depth + 1);
    // Mixing also rejects unknown names, before the [] lookup below could add them as empty poses.
    const Stance start = mix(terms, definition.place);

    Pose pose;
    // Takes over just the channels that the bases give, each with its value after all weights are
    // applied, not as the base stored it.
    for (const std::string& term : terms)
        for (const auto& [where, value] : m_poses[cut(term, '*').first])
            pose[where] = start[where.first][where.second];
    // The pose's own changes come last and so win over its bases.
    addChanges(pose, definition, opening.words.size());
    m_poses[definition.words[1]] = std::move(pose);
}

Stance Poses::mix(const Words& terms, const Place& wantedAt) const
{
    Stance stance = m_rig.rest();
    for (const std::string& term : terms) {
        const auto [name, weight] = cut(term, '*');
        const auto pose = m_poses.find(name);
        if (pose == m_poses.end())
            throw BakeError(wantedAt, unknown("pose", name, keysOf(m_poses)));
        blend(stance, pose->second, weight.empty() ? 1 : toNumber(weight, wantedAt));
    }
    return stance;
}

// The first word of a group selects parts and the rest change them; a ";" ends the group. Starting
// on the ";" itself is therefore harmless.
void Poses::addChanges(Pose& pose, const Statement& line, size_t first) const
{
    std::optional<Parts> parts;
    for (size_t k = first; k < line.words.size(); ++k) {
        if (line.words[k] == ";")
            parts.reset();
        else if (!parts)
            parts = m_rig.select(line.words[k], line.place);
        else
            readChange(pose, *parts, line.words[k], line, m_rig.sheet());
    }
    // A child line starts with its own parts and doesn't inherit those of the line above.
    for (const Statement& more : line.children)
        addChanges(pose, more);
}

} // namespace vb::bake
