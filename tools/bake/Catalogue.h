#pragma once

#include "bake/Job.h"
#include "bake/Text.h"
#include "bake/draw/Drawing.h"

#include <map>
#include <mutex>

namespace vb::bake {

/// Knows which file below content/char defines each sheet and character. Jobs share it without depending on it: a
/// job depends only on the file that it is sent to. It also keeps the drawings that jobs have read, since many jobs
/// stage the same characters.
class Catalogue {
public:
    explicit Catalogue(std::filesystem::path content) : m_content(std::move(content)) {}

    std::string fileOfSheet(const std::string& name, const Place& wantedAt);
    std::string fileOfCharacter(const std::string& name, const Place& wantedAt);

    /// Read once for all jobs, and counted among the files that each job reads.
    const Drawing& drawing(const std::string& path, Detail detail, Sources& sources);

private:
    struct Kept {
        std::mutex reading;
        std::optional<Drawing> drawing;
        std::set<std::string> files;
    };

    /// Filled on first use, so that a bake with nothing to do reads nothing.
    struct Index {
        std::string kind;
        std::string extension;
        Words (*namesIn)(const std::string& path, Sources& sources);
        std::once_flag filled;
        std::map<std::string, std::string> files;
        std::string mistakes; ///< Of the files that could not be read, any of which may hold a missing name.
    };

    static Words sheetsIn(const std::string& path, Sources& sources);
    static Words charactersIn(const std::string& path, Sources& sources);

    std::string lookUp(Index& index, const std::string& name, const Place& wantedAt);
    void fill(Index& index) const;

    std::filesystem::path m_content;
    Index m_sheets{"sheet", ".svg", sheetsIn};
    Index m_characters{"character", ".clips", charactersIn};
    std::mutex m_keptMutex;
    std::map<std::pair<std::string, Detail>, Kept> m_kept;
};

} // namespace vb::bake
