#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vb {

/// The player's three creatures, which data files, clips and the save each spell in their own way.
enum class CreatureId { Crunch, Barka, Ooble };

inline constexpr std::array kCreatures{CreatureId::Crunch, CreatureId::Barka, CreatureId::Ooble};

struct CreatureKeys {
    std::string_view id;   ///< in the save, the descriptions and the texts
    std::string_view name; ///< of its clips and its machine kind
    int vbdata_id;         ///< its number in picture names
};

inline constexpr std::array<CreatureKeys, kCreatures.size()> VBArrayMatching{{
    {"vb_1", "crunch", 1},
    {"vb_2", "barka", 2},
    {"vb_3", "ooble", 3},
}};

/// The creature's place, from 0, in any table that has one entry for each.
constexpr std::size_t slotOf(CreatureId creature)
{
    return static_cast<std::size_t>(creature);
}

constexpr const CreatureKeys& keysOf(CreatureId creature)
{
    return VBArrayMatching[slotOf(creature)];
}

/// Finds a creature by its id ("vb_2") or by its name ("barka").
constexpr std::optional<CreatureId> parseCreature(std::string_view key)
{
    for (const CreatureId creature : kCreatures)
        if (key == keysOf(creature).id || key == keysOf(creature).name)
            return creature;
    return std::nullopt;
}

} // namespace vb
