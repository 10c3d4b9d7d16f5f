#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vb::bake {

/// Where something was written, so that a mistake can be shown to its author.
struct Place {
    std::string file;
    int line = 0;
};

/// A mistake in the content. It reads "file:line: reason".
class BakeError : public std::runtime_error {
public:
    BakeError(const Place& place, const std::string& reason);

    /// Adds a line such as "placed at file:line", for a mistake inside a template or a macro.
    void addOrigin(const std::string& how, const Place& place);
};

/// One finished file, held in memory until its whole job has succeeded.
struct Output {
    std::string path; ///< Below the assets folder.
    std::string bytes;
    size_t recipe = 0;          ///< For a costly output, a hash of all that it is made from: see Sources::madeBefore.
    std::vector<size_t> stills; ///< The keys of the stills that it shows, whether they were drawn for it or not.
};

class Stills;

/// A job's only way to read content, which is how the baker learns what must change for the job to run again.
class Sources {
public:
    /// `recipes` are those of the outputs that the job last made, below `assets`.
    explicit Sources(std::filesystem::path root, std::filesystem::path assets = {},
                     std::map<std::string, size_t> recipes = {}, Stills* stills = nullptr);

    /// The file at `path` below the content folder; `wantedAt` is blamed when there is none.
    std::string read(const std::string& path, const Place& wantedAt = {});

    /// The output at `path` as the job last made it, if that was by the same recipe. A change to a file that a job
    /// reads, such as a character's drawing, often leaves most of its outputs as they were.
    std::optional<std::string> madeBefore(const std::string& path, size_t recipe) const;

    /// The PNG of the still with `key`: as this bake or an earlier one drew it, or else as `draw` does.
    std::string still(size_t key, const std::function<std::string()>& draw) const;

    const std::set<std::string>& filesRead() const { return m_filesRead; }
    /// Counts files as read for this job that were read for it elsewhere.
    void addFilesRead(const std::set<std::string>& files) { m_filesRead.insert(files.begin(), files.end()); }
    /// Sources with the same root, none of them read yet.
    Sources fresh() const { return Sources(m_root); }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_assets;
    std::map<std::string, size_t> m_recipes;
    Stills* m_stills;
    std::set<std::string> m_filesRead;
};

/// Bakes one source file. Bakers run side by side on several threads.
using Baker = std::vector<Output> (*)(const std::string& path, Sources& sources);

} // namespace vb::bake
