#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Brings the assets up to date with the content.
namespace vb::bake {

struct Order {
    std::filesystem::path content;
    std::filesystem::path assets;
    std::vector<std::string> only; ///< If any, just the sources whose path holds one of these texts.
    int threads = 1;
    std::filesystem::path drawer; ///< If given, the threads draw in processes of this program: see Easels.
};

struct Report {
    std::vector<std::string> baked;
    size_t upToDate = 0;
    std::vector<std::string> mistakes;
};

/// A source with a mistake keeps its old outputs and does not hold up the others.
Report bake(const Order& order);

} // namespace vb::bake
