#include "internal_data/AbilityId.h"

#include <fmt/core.h>

namespace vb {

namespace {

std::string_view abbreviation(AbilityKind kind)
{
    return kind == AbilityKind::Attack ? "atk" : "def";
}

} // namespace

std::optional<AbilityId> AbilityId::parse(std::string_view key)
{
    for (const CreatureId creature : kCreatures)
        for (const AbilityId& ability : abilitiesOf(creature))
            if (ability.key() == key)
                return ability;
    return std::nullopt;
}

std::string AbilityId::key() const
{
    return fmt::format("{}_{}_{}", keysOf(creature).id, abbreviation(kind), number);
}

std::string AbilityId::clipBase() const
{
    return fmt::format("{}{}", abbreviation(kind), number);
}

} // namespace vb
