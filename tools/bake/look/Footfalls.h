#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vb::bake {

/// The frames of a clip on which a foot comes down, or on which a hopping figure lands: where a layer that stands on
/// the ground reaches it after it was lifted. A clip that never stands on the ground has none.
std::vector<int> footfalls(const std::filesystem::path& assets, const std::string& character, const std::string& clip);

} // namespace vb::bake
