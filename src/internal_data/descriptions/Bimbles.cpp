/*
 * Reads what every creature and ability is at each level and turns points into levels. The
 * constructor finds the starter first, then fills one ladder for each creature and each ability:
 * the points that each level asks for, beside the values that it gives. Both lists come from the
 * same children in the same order, so index 0 in each is level 1. The lookups rely on that and on
 * the checks made while reading.
 */
#include "internal_data/descriptions/Bimbles.h"

#include "internal_data/descriptions/Reading.h"

#include <fmt/core.h>

#include <algorithm>

namespace vb {
namespace {

/// The points that each child of `parent` asks for, which start at 0 and rise, as their ids do from 1.
std::vector<int> readRequirements(const XmlNode& parent, std::string_view attribute, int fewest)
{
    std::vector<int> requirements;
    for (const XmlNode& level : parent.children()) {
        // Ids must run 1, 2, 3 without gaps, because level() and mastery() find an entry at its
        // number minus 1. After two entries, the next id has to be 3.
        if (level.integer("id") != std::ssize(requirements) + 1)
            level.fail("id", fmt::format("must be {}", requirements.size() + 1));
        const int points = level.integer(attribute);
        // Strict rising keeps two neighbours from being equal, which would make progressAmong
        // divide by 0.
        if (requirements.empty() ? points != 0 : points <= requirements.back())
            level.fail(attribute, "must start at 0 and rise with the level");
        requirements.push_back(points);
    }
    if (std::ssize(requirements) < fewest)
        parent.fail(fmt::format("has too few levels: it needs {}", fewest));
    return requirements;
}

Progress progressAmong(const std::vector<int>& requirements, int points)
{
    // The search skips the first entry, so the level is at least 1, and the list must not be
    // empty. Points equal to a requirement count as having reached it. With requirements 0, 100,
    // 250 and 175 points, next is the 250 at index 2: level 2, and (175 - 100) / (250 - 100) = 0.5
    // of the way on.
    const auto next = std::upper_bound(requirements.begin() + 1, requirements.end(), points);
    const int level = static_cast<int>(next - requirements.begin());
    if (next == requirements.end())
        return {level, 0};
    // A double, since whole numbers would cut the fraction down to 0.
    const double reached = *(next - 1);
    return {level, (points - reached) / (*next - reached)};
}

AbilityStats readMastery(AbilityId id, const XmlNode& ability, const XmlNode& mastery)
{
    AbilityStats stats = id.isAttack() ? readAttack(ability, mastery) : readAbility(ability, mastery);
    stats.unlock_cost = readCount(ability, "unlock_cost");
    // readEffect leaves a missing cooldown empty; for anything but an attack it is read here with
    // no fallback.
    if (!id.isAttack())
        stats.cooldown_duration = mastery.number("cooldown_duration");
    return stats;
}

CreatureId readStarter(const XmlNode& bimbles)
{
    std::vector<CreatureId> starters;
    for (const CreatureId creature : kCreatures)
        if (!readUnlockNode(childWithId(bimbles, keysOf(creature).id)))
            starters.push_back(creature);
    if (starters.size() != 1)
        bimbles.fail("needs exactly one creature whose unlock_node is -1");
    return starters.front();
}

} // namespace

Bimbles::Bimbles(const XmlNode& bimbles) : m_starter(readStarter(bimbles))
{
    for (const CreatureId creature : kCreatures)
        readCreature(creature, childWithId(bimbles, keysOf(creature).id));
}

void Bimbles::readCreature(CreatureId creature, const XmlNode& bimble)
{
    // The starter has no node and so gets no entry in m_unlocks.
    if (const auto node = readUnlockNode(bimble))
        m_unlocks[*node] = creature;

    const XmlNode& levels = bimble.child("levels");
    m_creatures[creature].requirements = readRequirements(levels, "xp_req_value", kFewestLevels);
    for (const XmlNode& level : levels.children())
        m_creatures[creature].levels.push_back(readStatistics(level));

    for (const AbilityId& id : abilitiesOf(creature)) {
        const XmlNode& ability = childWithId(bimble.child("abilities"), id.key());
        m_abilities[id].requirements = readRequirements(ability, "mastery_req_value", 1);
        for (const XmlNode& mastery : ability.children())
            m_abilities[id].levels.push_back(readMastery(id, ability, mastery));
    }
}

std::optional<CreatureId> Bimbles::unlockedBy(LevelId level) const
{
    const auto found = m_unlocks.find(level);
    return found == m_unlocks.end() ? std::nullopt : std::optional(found->second);
}

int Bimbles::topLevel(CreatureId creature) const
{
    return static_cast<int>(m_creatures.at(creature).levels.size());
}

const Statistics& Bimbles::level(CreatureId creature, int number) const
{
    return m_creatures.at(creature).levels.at(number - 1);
}

Statistics Bimbles::bestAtLevel(int number) const
{
    Statistics best;
    for (const CreatureId creature : kCreatures) {
        // A creature with fewer levels than asked for takes part with its top level, where level()
        // would throw.
        const Statistics& own = level(creature, std::min(number, topLevel(creature)));
        best = {std::max(best.hp_value, own.hp_value), std::max(best.spd_value, own.spd_value),
                std::max(best.str_value, own.str_value)};
    }
    return best;
}

Progress Bimbles::progress(CreatureId creature, int xp) const
{
    return progressAmong(m_creatures.at(creature).requirements, xp);
}

const AbilityStats& Bimbles::mastery(AbilityId ability, int number) const
{
    return m_abilities.at(ability).levels.at(number - 1);
}

Progress Bimbles::progress(AbilityId ability, int masteryPoints) const
{
    return progressAmong(m_abilities.at(ability).requirements, masteryPoints);
}

} // namespace vb
