/*
 * Converts a level id to and from text, with key() deciding which spellings parse accepts.
 */
#include "internal_data/LevelId.h"

#include <fmt/core.h>

#include <charconv>

namespace vb {

std::optional<LevelId> LevelId::parse(std::string_view key)
{
    const auto separator = key.find('_');
    if (separator == std::string_view::npos)
        return std::nullopt;

    LevelId id{0, 0};
    std::from_chars(key.data(), key.data() + separator, id.chapter);
    std::from_chars(key.data() + separator + 1, key.data() + key.size(), id.number);
    // Spelling the id again refuses "01_1", which reads as 1 and 1 but spells "1_1"; a number that
    // fails to parse stays 0.
    if (id.chapter < 1 || id.number < 1 || id.key() != key)
        return std::nullopt;
    return id;
}

std::string LevelId::key() const
{
    return fmt::format("{}_{}", chapter, number);
}

std::string LevelId::dashed() const
{
    return fmt::format("{}-{}", chapter, number);
}

} // namespace vb
