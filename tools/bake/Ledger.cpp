/*
 * Stores the ledger as JSON and gathers the outputs and stills of all its entries.
 */
#include "bake/Ledger.h"

#include "bake/Files.h"

#include <nlohmann/json.hpp>

namespace vb::bake {

// A field missing from the JSON takes its value from a default-made Entry instead of failing the
// load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ledger::Entry, stamp, inputs, outputs, recipes, stills)

constexpr const char* kFileName = ".ledger.json";

Ledger Ledger::load(const std::filesystem::path& assets)
{
    // No contents are read as "{}". Bad syntax and values of the wrong type both throw kinds of
    // json::exception, so either gives an empty ledger.
    try {
        return {nlohmann::json::parse(readFile(assets / kFileName, kLargestBakeFile).value_or("{}"))
                    .get<decltype(entries)>()};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void Ledger::save(const std::filesystem::path& assets) const
{
    writeFile(assets / kFileName, nlohmann::json(entries).dump(1));
}

std::set<std::string> Ledger::outputs() const
{
    std::set<std::string> all;
    for (const auto& [name, entry] : entries)
        all.insert(entry.outputs.begin(), entry.outputs.end());
    return all;
}

std::set<size_t> Ledger::stills() const
{
    std::set<size_t> all;
    for (const auto& [name, entry] : entries)
        all.insert(entry.stills.begin(), entry.stills.end());
    return all;
}

} // namespace vb::bake
