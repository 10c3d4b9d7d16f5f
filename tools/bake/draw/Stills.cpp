/*
 * Keeps drawn stills in memory for this bake and in a folder for later ones. The first caller of a
 * key reads or draws it, while callers that come later take the result from its shared future.
 */
#include "bake/draw/Stills.h"

#include "bake/Files.h"

#include <fmt/core.h>

namespace vb::bake {

namespace fs = std::filesystem;

Stills::Stills(fs::path folder) : m_folder(std::move(folder)) {}

std::string Stills::png(size_t key, const std::function<std::string()>& draw)
{
    std::promise<std::string> promise;
    {
        const std::scoped_lock lock(m_mutex);
        const auto [made, isNew] = m_made.try_emplace(key);
        if (!isNew)
            return made->second.get();
        // Stored under the lock, so that no other thread finds the entry without a future.
        made->second = promise.get_future().share();
    }
    // Other threads that want the same still wait for this one.
    try {
        std::optional<std::string> bytes = readFile(fileOf(key), kLargestBakeFile);
        if (!bytes) {
            bytes = draw();
            writeFile(fileOf(key), *bytes);
        }
        promise.set_value(*bytes);
        return *bytes;
    } catch (...) {
        // Passes the failure on to the waiting threads. The entry stays, so later calls for this
        // key fail alike.
        promise.set_exception(std::current_exception());
        throw;
    }
}

// Removes whatever else lies in the folder too, not just stills.
void Stills::keepOnly(const std::set<size_t>& keys) const
{
    if (!fs::is_directory(m_folder))
        return;
    std::set<fs::path> wanted;
    for (const size_t key : keys)
        wanted.insert(fileOf(key));
    for (const auto& entry : fs::directory_iterator(m_folder))
        if (!wanted.contains(entry.path()))
            fs::remove(entry.path());
}

fs::path Stills::fileOf(size_t key) const
{
    return m_folder / fmt::format("{:016x}.png", key);
}

} // namespace vb::bake
