#pragma once

#include "bake/Job.h"

namespace vb::bake {

/// Merges the text files into one table for each language.
std::vector<Output> bakeStrings(const std::vector<std::string>& paths, Sources& sources);

} // namespace vb::bake
