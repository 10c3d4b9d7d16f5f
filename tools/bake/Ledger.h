#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace vb::bake {

/// What each job read and made when it last succeeded. It is kept among the assets.
struct Ledger {
    struct Entry {
        std::string stamp;
        std::map<std::string, size_t> inputs; ///< The hash of each file.
        std::set<std::string> outputs;
        std::map<std::string, size_t> recipes; ///< Of the outputs that have one.
        std::set<size_t> stills;               ///< What the outputs show: see Stills.
    };

    /// A missing or damaged ledger is an empty one, which only means that everything is baked.
    static Ledger load(const std::filesystem::path& assets);
    void save(const std::filesystem::path& assets) const;

    std::set<std::string> outputs() const;
    std::set<size_t> stills() const;

    std::map<std::string, Entry> entries;
};

} // namespace vb::bake
