/*
 * Builds the text key of an ability and reads it back by comparing with the keys that exist.
 */
#include "internal_data/AbilityId.h"

#include <fmt/core.h>

namespace vb {

std::optional<AbilityId> AbilityId::parse(std::string_view key)
{
    // Only 18 keys can match, so "vb_1_atk_5" gives nothing.
    for (const CreatureId creature : kCreatures)
        for (const AbilityId& ability : abilitiesOf(creature))
            if (ability.key() == key)
                return ability;
    return std::nullopt;
}

std::string AbilityId::key() const
{
    return fmt::format("{}_{}_{}", keysOf(creature).id, type(), number);
}

std::string AbilityId::clipBase() const
{
    return fmt::format("{}{}", type(), number);
}

} // namespace vb
