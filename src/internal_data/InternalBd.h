#pragma once

#include "internal_data/SaveRecords.h"
#include "platform/data/Sql.h"

#include <ctime>
#include <functional>
#include <set>

namespace vb {

class Log;

/// How a change went: a file that another program holds for the moment may take the same change a little later.
enum class SaveOutcome { Stored, Refused, Busy };

/// The only code that runs statements on the save. Nothing is cached: every read and every change goes to the file.
/// A change answers whether it was stored. When the file fails (another program locks it, the disk is full), the
/// change is not stored, a read gives what a save without the row would, and "SQLLite error" is printed once, not
/// again until the file takes a change; play goes on.
/// Rows that name a level, a creature or an ability that the game does not know stay in the file, and are not read.
/// A number that a cell does not hold (NULL, text, an infinity) reads as 0, and a gain counts from there; a change that
/// finds no row where the save should have one is refused and printed as a failure is.
class InternalBd {
public:
    /// Opens the save as openSaveFile does.
    InternalBd(const std::filesystem::path& documents, std::time_t now, Log& log);

    /// Keeps all the changes that `steps` makes, or none of them: when it answers false, when a statement fails, or
    /// when the game dies half-way. Inside a change, a failure undoes the outermost change.
    bool atomically(const std::function<bool()>& steps);
    /// As atomically, but tells a file held by another program from a refusal.
    SaveOutcome attempt(const std::function<bool()>& steps);

    /// When the file cannot be read, or has no player, the player as last read.
    JoueurRecord getJoueur() const;
    bool setAudio(bool on);
    bool setIntro();
    bool setGadget(GadgetId gadget);
    /// Refuses a change that would take the balance below 0. The balance reads as 0 when a save holds less, and a gain
    /// counts from there.
    bool addSynapsesDelta(int amount);

    /// Nothing while the file cannot be read, which an empty table is not.
    std::optional<std::vector<LevelRecord>> getAllLevels() const;
    std::optional<LevelRecord> getLevel(LevelId level) const;
    /// The last in text order, in which "1_9" comes after "1_14".
    std::optional<LevelId> getLastLevelId() const;
    /// Gives the level a row, locked, unless it has one.
    bool createLevel(LevelId level);
    bool unlockLevel(LevelId level);
    /// Unlocks the level and keeps the better of its old and new scores.
    bool completeLevel(LevelId level, int score);

    /// The creatures owned, in the order in which they joined.
    std::vector<VaskBimbleRecord> getAllVaskBimbles() const;
    std::optional<VaskBimbleRecord> getVaskBimble(CreatureId creature) const;
    /// Gives the creature a row, with nothing equipped, unless it has one.
    bool createVaskBimble(CreatureId creature);
    bool addVaskBimbleXP(CreatureId creature, int gain);
    /// Stores the ability as its creature's current attack or defence.
    bool equipAbility(AbilityId ability);

    std::vector<AbilityRecord> getAbilitiesForVaskBimble(CreatureId creature) const;
    std::optional<AbilityRecord> getAbility(AbilityId ability) const;
    /// An ability that is already owned keeps its mastery points.
    bool unlockAbility(AbilityId ability);
    bool addAbilityXP(AbilityId ability, int gain);

    AchievementResult unlockAchievement(const std::string& id);
    std::set<std::string> getAllAchievements() const;

private:
    /// Whether the statement ran and changed a row.
    bool runStatement(const std::string& sql, std::initializer_list<SqlValue> parameters = {});
    /// Refuses a change that finds no row where the save should have one, and prints it once.
    bool refuseWithoutRow(const std::string& sql) const;
    /// What `read` gives, or `fallback` when the file fails outside a change; inside one, the change fails.
    template <class Result>
    Result reading(Result fallback, const std::function<Result()>& read) const;
    void report(const SqlError& error) const;
    /// Prints `line` unless the failure that it tells of, by its code, was the last printed.
    void reportOnce(int code, const std::string& line) const;

    Log& m_log;
    std::unique_ptr<SqlDatabase> m_database;
    mutable std::optional<int> m_failing; ///< The error that was printed, until a change is stored.
    mutable JoueurRecord m_lastJoueur;
};

} // namespace vb
