#pragma once

#include <filesystem>

namespace vb::test {

/// The game's real, baked content.
std::filesystem::path assetsDirectory();

} // namespace vb::test
