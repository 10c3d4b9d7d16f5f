#pragma once

#include <string>

namespace vb::test {

/// Makes every save connection refuse one kind of change to one table, as a full disk would refuse it, for as long as
/// it lives. The first `spared` such changes still go through.
class SaveRefusal {
public:
    enum class Change { Insert, Update };

    SaveRefusal(Change change, std::string table, int spared = 0);
    SaveRefusal(const SaveRefusal&) = delete;
    SaveRefusal& operator=(const SaveRefusal&) = delete;
    ~SaveRefusal();

    /// Whether SQLite's `action` on `table` is refused; a spared one counts.
    bool refuses(int action, const char* table);

private:
    int m_action;
    std::string m_table;
    int m_spared;
};

} // namespace vb::test
