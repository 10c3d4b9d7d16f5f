#pragma once

#include "bake/Job.h"

#include <set>
#include <string_view>

namespace vb::bake {

/// The numbered placeholders of a text, such as "{0}", each once.
std::set<std::string> placeholdersIn(std::string_view text);

/// Merges the text files into one table for each language.
std::vector<Output> bakeStrings(const std::vector<std::string>& paths, Sources& sources);

} // namespace vb::bake
