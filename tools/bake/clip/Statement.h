#pragma once

#include "bake/Job.h"
#include "bake/expr/Scope.h"

namespace vb::bake {

/// The indices of frames, counted from 0.
using Frames = std::vector<size_t>;

/// A line of a clip file once macros and loops are expanded, with the means to read its words.
struct Statement {
    Words words;
    Place place;
    std::vector<Statement> children;
    Scope scope;             ///< For the formulas among the words, which are worked out frame by frame.
    double unit = 1;         ///< Multiplies its lengths, when a larger character has inherited it.
    bool isIncluded = false; ///< It comes from another file than the one being read.

    [[noreturn]] void fail(const std::string& reason) const;

    const std::string& keyword() const { return words.front(); }
    /// Fails with "expected WHAT" when the line is too short.
    const std::string& word(size_t index, std::string_view what) const;
    /// The words from `first` on that are not NAME=VALUE.
    Words plainWords(size_t first) const;

    /// The VALUE of the word NAME=VALUE.
    std::optional<std::string> option(std::string_view name) const;
    std::string requireOption(std::string_view name) const;
    double numberOption(std::string_view name, double fallback) const;
    void allowOptions(std::string_view names) const;

    double number(std::string_view text) const;
    std::pair<double, double> point(std::string_view text) const;
    /// `7`, `3-9`, `9-3` or `2-36/2`; nothing for any other text.
    static std::optional<std::vector<int>> range(std::string_view text);
    /// Ranges of the frames of a clip that has `count`; all of them when there is no range.
    Frames frames(const Words& ranges, size_t count) const;
    size_t frame(const std::string& text, size_t count) const;
};

using Statements = std::vector<Statement>;

/// What stands before and after the first `separator`; all of it comes first when there is none.
std::pair<std::string, std::string> cut(std::string_view text, char separator);

} // namespace vb::bake
