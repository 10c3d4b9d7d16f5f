#pragma once

#include "internal_data/PlayerData.h"
#include "platform/Analytics.h"
#include "platform/DocumentsFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/Directories.h"

#include <gmock/gmock.h>

namespace vb::test {

/// A documents directory of its own, in which a test can launch the game's data as often as it likes.
class SaveTest : public testing::Test {
protected:
    static constexpr std::time_t kNow = 1'700'000'000;

    /// Closes the save if it is open, and opens it again.
    PlayerData& launch() { return m_data.emplace(Directories{contentDirectory(), documents()}, log, analytics, kNow); }
    void quit() { m_data.reset(); }

    const std::filesystem::path& documents() const { return m_documents.path(); }
    std::filesystem::path saveFile() const { return documents() / "data.db"; }

    /// Runs a statement behind the game's back.
    std::vector<SqlRow> sql(const std::string& statement) const { return SqlDatabase(saveFile()).query(statement); }

private:
    TemporaryDirectory m_documents;

protected:
    RecordingLog log;
    DocumentsFolder folder{documents(), log};
    Analytics analytics{folder};

private:
    std::optional<PlayerData> m_data;
};

} // namespace vb::test
