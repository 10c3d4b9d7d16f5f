#pragma once

#include <filesystem>

namespace vb::test {

/// The game's real, baked content.
std::filesystem::path assetsDirectory();

/// The sources of that content. Its xml/ is the same as the baked one, and needs no bake.
std::filesystem::path contentDirectory();

} // namespace vb::test
