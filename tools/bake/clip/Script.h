#pragma once

#include "bake/clip/Statement.h"

namespace vb::bake {

/// The statements of a clip file, with its includes, macros, loops and names expanded.
Statements readScript(const std::string& path, Sources& sources);

} // namespace vb::bake
