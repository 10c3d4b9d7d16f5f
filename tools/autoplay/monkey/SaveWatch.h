#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vb {

/// Reads a save behind the game's back, and throws when it makes no sense or has lost something since the last look.
class SaveWatch {
public:
    explicit SaveWatch(const std::filesystem::path& documents) : m_file(documents / "data.db") {}

    void check();

private:
    std::filesystem::path m_file;
    std::map<std::string, double> m_gains;
};

} // namespace vb
