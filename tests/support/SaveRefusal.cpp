#include "support/SaveRefusal.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace vb::test {
namespace {

// SQLite hands an extension nothing of its own, so the refusals in force have to be found here.
std::vector<SaveRefusal*> g_refusals;

int authorize(void* /*unused*/, int action, const char* table, const char* /*column*/, const char* /*database*/,
              const char* /*trigger*/)
{
    const bool refused =
        std::ranges::any_of(g_refusals, [&](SaveRefusal* refusal) { return refusal->refuses(action, table); });
    return refused ? SQLITE_DENY : SQLITE_OK;
}

int watch(sqlite3* connection, const char** /*error*/, const sqlite3_api_routines* /*api*/)
{
    return sqlite3_set_authorizer(connection, authorize, nullptr);
}

// Before any test opens a save, so that the game's own connection is watched too.
[[maybe_unused]] const int g_watching = sqlite3_auto_extension(reinterpret_cast<void (*)()>(watch));

} // namespace

SaveRefusal::SaveRefusal(Change change, std::string table, int spared)
    : m_action(change == Change::Insert ? SQLITE_INSERT : SQLITE_UPDATE), m_table(std::move(table)), m_spared(spared)
{
    g_refusals.push_back(this);
}

SaveRefusal::~SaveRefusal()
{
    std::erase(g_refusals, this);
}

bool SaveRefusal::refuses(int action, const char* table)
{
    if (action != m_action || table == nullptr || m_table != table)
        return false;
    return m_spared-- <= 0;
}

} // namespace vb::test
