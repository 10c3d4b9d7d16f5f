#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

/// Names a level, so that its two spellings are made in one place and never mixed up.
struct LevelId {
    int chapter = 1;
    int number = 1;

    /// Reads the spelling of key(); anything else gives nothing.
    static std::optional<LevelId> parse(std::string_view key);

    /// "1_14", as the save and the map write it.
    std::string key() const;
    /// "1-14", as file names and analytics write it.
    std::string dashed() const;

    auto operator<=>(const LevelId&) const = default;
};

/// The level that is open from the first launch.
inline constexpr LevelId kFirstLevel{1, 1};

} // namespace vb
