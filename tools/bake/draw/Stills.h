#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace vb::bake {

/// The pictures of stills: parts of pictures that cost much to draw and seldom change, such as torn paper. Each is
/// drawn once in a bake however many pictures show it, and kept in a folder between bakes.
class Stills {
public:
    explicit Stills(std::filesystem::path folder);

    /// The PNG of the still with `key`, made by `draw` unless this bake or an earlier one made it. Safe on any thread.
    std::string png(size_t key, const std::function<std::string()>& draw);

    /// Forgets the kept stills that are not among `keys`.
    void keepOnly(const std::set<size_t>& keys) const;

private:
    std::filesystem::path fileOf(size_t key) const;

    std::filesystem::path m_folder;
    std::mutex m_mutex;
    std::map<size_t, std::shared_future<std::string>> m_made;
};

} // namespace vb::bake
