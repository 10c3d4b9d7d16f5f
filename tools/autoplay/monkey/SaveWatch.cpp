/*
 * Checks a save with two queries. The first returns a row for each broken rule, and the second a
 * named amount for each quantity that must not shrink. A row from the first makes check throw;
 * otherwise the amounts are compared with those kept from the previous call.
 */
#include "autoplay/monkey/SaveWatch.h"

#include "platform/data/Sql.h"

#include <fmt/core.h>

namespace vb {
namespace {

/// Each row is something that must never be.
constexpr auto kFaults = R"(
    SELECT 'there is not exactly one player' AS fault WHERE (SELECT count(*) FROM Joueur) != 1
    UNION SELECT 'the balance is negative' FROM Joueur WHERE synapses + synapsesDelta < 0
    UNION SELECT id || ' has impossible gears' FROM Levels WHERE best NOT BETWEEN 0 AND 3 OR (best > 0 AND unlocked != 1)
    UNION SELECT vb_id || ' has an ability equipped that it does not own' FROM VaskBimbles AS creature
        WHERE (SELECT count(*) FROM Habiletes WHERE vb_id = creature.vb_id AND hab_id IN (currentAtk, currentDef)) != 2
    UNION SELECT hab_id || ' belongs to nobody' FROM Habiletes WHERE vb_id NOT IN (SELECT vb_id FROM VaskBimbles))";

/// Each row is something that can only grow.
constexpr auto kGains = R"(
    SELECT 'the gears of ' || id AS name, best AS amount FROM Levels
    UNION SELECT 'the lock of ' || id, unlocked FROM Levels
    UNION SELECT 'the experience of ' || vb_id, xp FROM VaskBimbles
    UNION SELECT 'the mastery of ' || hab_id, xp FROM Habiletes
    UNION SELECT 'the gadgets', uGadget1 + uGadget2 + uGadget3 FROM Joueur
    UNION SELECT 'the achievements', count(*) FROM Achievements)";

} // namespace

void SaveWatch::check()
{
    SqlDatabase save(m_file);
    if (const auto faults = save.query(kFaults); !faults.empty())
        throw std::runtime_error("in the save, " + faults.front().text("fault"));

    std::map<std::string, double> gains;
    for (const SqlRow& row : save.query(kGains))
        gains[row.text("name")] = row.number("amount");
    // On the first call m_gains is empty and nothing is compared. Later, a name that has vanished
    // counts as a loss, as does a smaller amount such as gears going from 3 to 2. New names pass.
    for (const auto& [name, before] : m_gains)
        if (!gains.contains(name) || gains[name] < before)
            throw std::runtime_error(fmt::format("in the save, {} went back", name));
    // Replaced after the comparison has passed, so these amounts become the floor for the next
    // call.
    m_gains = std::move(gains);
}

} // namespace vb
