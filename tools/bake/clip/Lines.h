#pragma once

#include "bake/clip/Statement.h"

namespace vb::bake {

/// Cuts a clip file into lines of words, each holding the lines indented below it. Nothing is expanded yet: an
/// expression or a quoted text stays within its word.
Statements parseLines(const std::string& path, std::string_view text);

} // namespace vb::bake
