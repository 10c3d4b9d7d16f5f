#pragma once

#include "internal_data/CreatureId.h"

#include <compare>
#include <string>

namespace vb {

enum class AbilityKind { Attack, Defence };

/// Names one of a creature's four attacks or two defences; sounds, clips, icons and texts are all named after it.
struct AbilityId {
    CreatureId creature = CreatureId::Crunch;
    AbilityKind kind = AbilityKind::Attack;
    int number = 1;

    static constexpr AbilityId attack(CreatureId creature, int number)
    {
        return {creature, AbilityKind::Attack, number};
    }
    static constexpr AbilityId defence(CreatureId creature, int number)
    {
        return {creature, AbilityKind::Defence, number};
    }
    /// Reads the spelling of key(); anything else gives nothing.
    static std::optional<AbilityId> parse(std::string_view key);

    constexpr bool isAttack() const { return kind == AbilityKind::Attack; }
    constexpr std::string_view type() const { return isAttack() ? "atk" : "def"; }
    /// "vb_2_atk_3"
    std::string key() const;
    /// "atk3", which "_begin" and "_end" complete into the creature's clips.
    std::string clipBase() const;

    auto operator<=>(const AbilityId&) const = default;
};

constexpr std::array<AbilityId, 4> attacksOf(CreatureId creature)
{
    return {AbilityId::attack(creature, 1), AbilityId::attack(creature, 2), AbilityId::attack(creature, 3),
            AbilityId::attack(creature, 4)};
}

/// The four attacks, then the two defences.
constexpr std::array<AbilityId, 6> abilitiesOf(CreatureId creature)
{
    const auto [first, second, third, fourth] = attacksOf(creature);
    return {first, second, third, fourth, AbilityId::defence(creature, 1), AbilityId::defence(creature, 2)};
}

} // namespace vb
