/*
 * Turns rows of the save into records and records' changes into SQL. Changes run inside attempt,
 * which commits only when its steps answer true and may be nested: the outermost call turns an
 * SqlError into an outcome, and inner ones let it pass. Reads go through reading, which answers
 * with a fallback outside a transaction and rethrows inside one. The row converters drop rows
 * whose id they don't recognise and clamp numbers, so callers get values in range. All failures
 * share m_failing, which keeps the log from repeating itself.
 */
#include "internal_data/InternalBd.h"

#include "internal_data/SaveFile.h"
#include "internal_data/descriptions/GameMap.h"
#include "platform/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace vb {
namespace {

/// Far beyond what play can reach, and small enough to be added to without overflow.
constexpr int kLargestCount = 999'999'999;

/// Not one of SQLite's codes: a change found no row where the save should have had one.
constexpr int kNoRow = -1;

// Clamps in 64 bits before narrowing: a cell of 5'000'000'000 gives 999'999'999, and -3 gives 0.
int count(const SqlRow& row, const std::string& column, int largest = kLargestCount)
{
    return static_cast<int>(std::clamp<std::int64_t>(row.integer(column), 0, largest));
}

/// A balance is a base and the changes since: either may be below 0, and together not.
int balanceOf(const SqlRow& row)
{
    // Each part is clamped before the addition, so the sum cannot overflow whatever the cells
    // hold. A base of 100 with a change of -30 gives 70.
    const auto part = [&](const char* column) {
        return std::clamp<std::int64_t>(row.integer(column), -kLargestCount, kLargestCount);
    };
    return static_cast<int>(std::clamp<std::int64_t>(part("synapses") + part("synapsesDelta"), 0, kLargestCount));
}

// The sum is formed as an int before the clamp, so both values must stay within kLargestCount in
// size: at most 1'999'999'998, which still fits.
int plus(int points, int gain)
{
    return std::clamp(points + gain, 0, kLargestCount);
}

std::string keyOf(CreatureId creature)
{
    return std::string(keysOf(creature).id);
}

std::string columnOf(GadgetId gadget)
{
    return fmt::format("uGadget{}", numberOf(gadget));
}

std::optional<LevelRecord> toLevel(const SqlRow& row)
{
    const auto id = LevelId::parse(row.text("id"));
    if (!id || !GameMap::contains(*id))
        return std::nullopt;
    return LevelRecord{*id, row.integer("unlocked") == 1, count(row, "best", kMostGears)};
}

std::optional<VaskBimbleRecord> toVaskBimble(const SqlRow& row)
{
    const auto id = parseCreature(row.text("vb_id"));
    // parseCreature also accepts names. A row spelled "barka" is dropped here, since every lookup
    // by creature asks for "vb_2".
    if (!id || keyOf(*id) != row.text("vb_id"))
        return std::nullopt;
    // The 'none' that createVaskBimble writes is no ability key, so a new creature reads as having
    // nothing equipped.
    return VaskBimbleRecord{*id, count(row, "xp"), AbilityId::parse(row.text("currentAtk")),
                            AbilityId::parse(row.text("currentDef"))};
}

std::optional<AbilityRecord> toAbility(const SqlRow& row)
{
    const auto id = AbilityId::parse(row.text("hab_id"));
    if (!id)
        return std::nullopt;
    return AbilityRecord{*id, count(row, "xp")};
}

template <class Record>
using RowReader = std::optional<Record> (*)(const SqlRow&);

template <class Record>
std::vector<Record> allOf(const std::vector<SqlRow>& rows, RowReader<Record> read)
{
    std::vector<Record> records;
    // A row that its reader rejects is skipped and does not spoil the rest of the list.
    for (const SqlRow& row : rows)
        if (const auto record = read(row))
            records.push_back(*record);
    return records;
}

/// One record for each id, the first that the save holds, whatever its rows say.
template <class Record>
std::vector<Record> eachOf(const std::vector<SqlRow>& rows, RowReader<Record> read)
{
    std::vector<Record> records;
    for (const Record& record : allOf(rows, read))
        if (std::ranges::none_of(records, [&](const Record& kept) { return kept.id == record.id; }))
            records.push_back(record);
    return records;
}

template <class Record>
std::optional<Record> firstOf(const std::vector<SqlRow>& rows, RowReader<Record> read)
{
    // The first readable record, which need not come from the first row.
    const auto records = allOf(rows, read);
    return records.empty() ? std::nullopt : std::optional(records.front());
}

} // namespace

InternalBd::InternalBd(const std::filesystem::path& documents, std::time_t now, Log& log)
    : m_log(log), m_database(openSaveFile(documents, now, log))
{
    // Called for its side effect: it fills m_lastJoueur, which later reads fall back on when the
    // save fails.
    getJoueur();
}

bool InternalBd::atomically(const std::function<bool()>& steps)
{
    return attempt(steps) == SaveOutcome::Stored;
}

// Runs the steps in a transaction. Steps that answer false, or throw, leave before the commit, so
// nothing they wrote is committed here.
SaveOutcome InternalBd::attempt(const std::function<bool()>& steps)
{
    // Has to be asked before the transaction below opens, which would change the answer.
    const bool isOutermost = !m_database->isInTransaction();
    try {
        SqlTransaction transaction(*m_database);
        if (!steps())
            return SaveOutcome::Refused;
        transaction.commit();
        // A stored change ends the spell of failure, so the next error is logged even if its code
        // is the same as before.
        if (isOutermost)
            m_failing.reset();
        return SaveOutcome::Stored;
    } catch (const SqlError& error) {
        // An inner call that answered false would hide the cause from the steps around it. Passing
        // the error up ends the whole change, and lets the outermost call tell Busy from Refused.
        if (!isOutermost)
            throw;
        report(error);
        return error.meansBusy() ? SaveOutcome::Busy : SaveOutcome::Refused;
    }
}

bool InternalBd::runStatement(const std::string& sql, std::initializer_list<SqlValue> parameters)
{
    // A statement that touches no row counts as a failure, which also makes the steps around it
    // refuse.
    return atomically([&] { return m_database->execute(sql, parameters) > 0 || refuseWithoutRow(sql); });
}

// Its answer is false in every case, so it can end a condition or a choice as the refusal itself.
bool InternalBd::refuseWithoutRow(const std::string& sql) const
{
    reportOnce(kNoRow, fmt::format("The save has no row for the change \"{}\"", sql));
    return false;
}

template <class Result>
Result InternalBd::reading(Result fallback, const std::function<Result()>& read) const
{
    try {
        return read();
    } catch (const SqlError& error) {
        // Inside a change, a fallback could be mistaken for the save's content and written back:
        // completeLevel would take a failed read for a level without a score and might store a
        // lower best.
        if (m_database->isInTransaction())
            throw;
        report(error);
        return fallback;
    }
}

// A locked file fails every statement until it is free, and a full disk every change: one line tells it.
void InternalBd::report(const SqlError& error) const
{
    reportOnce(error.code(), fmt::format("SQLLite error\t{}\t{}", error.code(), error.what()));
}

void InternalBd::reportOnce(int code, const std::string& line) const
{
    // Only a change of code is logged: failures coded A, A, B, A give three lines.
    if (std::exchange(m_failing, code) != code)
        m_log.print(line);
}

JoueurRecord InternalBd::getJoueur() const
{
    // Each successful read becomes the fallback of the next one, so a failing save still shows the
    // last known player.
    return m_lastJoueur = reading<JoueurRecord>(m_lastJoueur, [&] {
               const auto rows = m_database->query("SELECT * FROM Joueur");
               if (rows.empty()) // Another program has taken the player away since the save was opened.
                   return m_lastJoueur;
               const SqlRow& row = rows.back();
               JoueurRecord joueur{row.text("id"), row.integer("audio") == 1, row.integer("intro") > 0, balanceOf(row)};
               for (const GadgetId gadget : kGadgets)
                   joueur.gadgets[slotOf(gadget)] = row.integer(columnOf(gadget)) == 1;
               return joueur;
           });
}

bool InternalBd::setAudio(bool on)
{
    return runStatement("UPDATE Joueur SET audio = ?", {on ? 1 : 0});
}

bool InternalBd::setIntro()
{
    return runStatement("UPDATE Joueur SET intro = 1");
}

bool InternalBd::setGadget(GadgetId gadget)
{
    return runStatement(fmt::format("UPDATE Joueur SET {} = 1", columnOf(gadget)));
}

bool InternalBd::addSynapsesDelta(int amount)
{
    // The base is written back as it reads, so that a cell that holds no number counts from 0 from now on.
    return atomically([&] {
        const auto rows = m_database->query("SELECT synapses, synapsesDelta FROM Joueur");
        // Without a player both values are 0, and the update below then finds no row and refuses.
        const int base = rows.empty() ? 0 : count(rows.back(), "synapses");
        const int balance = rows.empty() ? 0 : balanceOf(rows.back());
        // With a base of 100, a change of -30 and an amount of -50, the balance goes from 70 to
        // 20, stored as 100 and -80. An amount of -71 is refused.
        return balance + amount >= 0 &&
               runStatement("UPDATE Joueur SET synapses = ?, synapsesDelta = ?", {base, plus(balance, amount) - base});
    });
}

std::optional<std::vector<LevelRecord>> InternalBd::getAllLevels() const
{
    // Nothing means that the save could not be read; a save without levels gives an empty list.
    return reading<std::optional<std::vector<LevelRecord>>>(
        std::nullopt, [&] { return allOf(m_database->query("SELECT * FROM Levels"), toLevel); });
}

std::optional<LevelRecord> InternalBd::getLevel(LevelId level) const
{
    return reading<std::optional<LevelRecord>>(
        {}, [&] { return firstOf(m_database->query("SELECT * FROM Levels WHERE id = ?", {level.key()}), toLevel); });
}

std::optional<LevelId> InternalBd::getLastLevelId() const
{
    // The highest id in the database's order, passing over rows that toLevel rejects.
    const auto last = reading<std::optional<LevelRecord>>(
        {}, [&] { return firstOf(m_database->query("SELECT * FROM Levels ORDER BY id DESC"), toLevel); });
    return last ? std::optional(last->id) : std::nullopt;
}

bool InternalBd::createLevel(LevelId level)
{
    // A row that cannot be read is still the level's own, and a second one would break the key.
    return atomically([&] {
        return !m_database->query("SELECT id FROM Levels WHERE id = ?", {level.key()}).empty() ||
               runStatement("INSERT INTO Levels (id, unlocked) VALUES (?, 0)", {level.key()});
    });
}

bool InternalBd::unlockLevel(LevelId level)
{
    // A score of 0 cannot lower a best that is already there.
    return completeLevel(level, 0);
}

bool InternalBd::completeLevel(LevelId level, int score)
{
    return atomically([&] {
        // Makes sure of a row first, because the update below cannot add one.
        if (!createLevel(level))
            return false;
        // The best only rises: 2 followed by a score of 1 stays 2.
        const int best = std::max(getLevel(level).value_or(LevelRecord{level}).best, score);
        return runStatement("UPDATE Levels SET unlocked = 1, best = ? WHERE id = ?", {best, level.key()});
    });
}

std::vector<VaskBimbleRecord> InternalBd::getAllVaskBimbles() const
{
    // A failed read gives an empty list, just as a save without creatures does.
    return reading<std::vector<VaskBimbleRecord>>(
        {}, [&] { return eachOf(m_database->query("SELECT * FROM VaskBimbles"), toVaskBimble); });
}

std::optional<VaskBimbleRecord> InternalBd::getVaskBimble(CreatureId creature) const
{
    return reading<std::optional<VaskBimbleRecord>>({}, [&] {
        return firstOf(m_database->query("SELECT * FROM VaskBimbles WHERE vb_id = ?", {keyOf(creature)}), toVaskBimble);
    });
}

bool InternalBd::createVaskBimble(CreatureId creature)
{
    return atomically([&] {
        // A creature already there counts as success and keeps its experience and equipment.
        return getVaskBimble(creature) ||
               runStatement("INSERT INTO VaskBimbles (vb_id, xp, currentAtk, currentDef) VALUES (?, 0, 'none', 'none')",
                            {keyOf(creature)});
    });
}

bool InternalBd::addVaskBimbleXP(CreatureId creature, int gain)
{
    const std::string change = "UPDATE VaskBimbles SET xp = ? WHERE vb_id = ?";
    return atomically([&] {
        const auto record = getVaskBimble(creature);
        // The read and the write share one transaction, so the sum rests on the value it replaces.
        // Without a record, the statement is only named in the log and not run.
        return record ? runStatement(change, {plus(record->xp, gain), keyOf(creature)}) : refuseWithoutRow(change);
    });
}

bool InternalBd::equipAbility(AbilityId ability)
{
    // The ability's kind picks the column, so equipping an attack leaves the defence as it was.
    return runStatement(ability.isAttack() ? "UPDATE VaskBimbles SET currentAtk = ? WHERE vb_id = ?"
                                           : "UPDATE VaskBimbles SET currentDef = ? WHERE vb_id = ?",
                        {ability.key(), keyOf(ability.creature)});
}

std::vector<AbilityRecord> InternalBd::getAbilitiesForVaskBimble(CreatureId creature) const
{
    return reading<std::vector<AbilityRecord>>({}, [&] {
        return allOf(m_database->query("SELECT * FROM Habiletes WHERE vb_id = ?", {keyOf(creature)}), toAbility);
    });
}

std::optional<AbilityRecord> InternalBd::getAbility(AbilityId ability) const
{
    return reading<std::optional<AbilityRecord>>({}, [&] {
        return firstOf(m_database->query("SELECT * FROM Habiletes WHERE hab_id = ?", {ability.key()}), toAbility);
    });
}

bool InternalBd::unlockAbility(AbilityId ability)
{
    return atomically([&] {
        // Already owned is a success here and keeps the experience; DataAccessor::buyAbility
        // refuses it earlier, before any payment.
        if (getAbility(ability))
            return true;
        m_log.print("N'existait pas.");
        return runStatement("INSERT INTO Habiletes (hab_id, vb_id, xp) VALUES (?, ?, 0)",
                            {ability.key(), keyOf(ability.creature)});
    });
}

bool InternalBd::addAbilityXP(AbilityId ability, int gain)
{
    const std::string change = "UPDATE Habiletes SET xp = ? WHERE hab_id = ?";
    return atomically([&] {
        const auto record = getAbility(ability);
        return record ? runStatement(change, {plus(record->xp, gain), ability.key()}) : refuseWithoutRow(change);
    });
}

AchievementResult InternalBd::unlockAchievement(const std::string& id)
{
    bool existed = false;
    const bool stored = atomically([&] {
        // The update doubles as the test for a row, and the insert runs only when it found none.
        existed = m_database->execute("UPDATE Achievements SET unlocked = 1 WHERE id = ?", {id}) > 0;
        return existed || runStatement("INSERT INTO Achievements (id, unlocked) VALUES (?, 1)", {id});
    });
    // Checked first, because `existed` may already be true when the commit fails.
    if (!stored)
        return AchievementResult::NotStored;
    return existed ? AchievementResult::AlreadyRecorded : AchievementResult::Recorded;
}

std::set<std::string> InternalBd::getAllAchievements() const
{
    return reading<std::set<std::string>>({}, [&] {
        std::set<std::string> ids;
        // Every id with a row is listed, whatever its unlocked column holds; repeated ids merge in
        // the set.
        for (const SqlRow& row : m_database->query("SELECT id FROM Achievements"))
            ids.insert(row.text("id"));
        return ids;
    });
}

} // namespace vb
