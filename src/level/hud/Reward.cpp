/*
 * Writes a victory to the save and works out what the end popup may show of it. `RewardClaim`
 * first prepares a reward without gains, then lets its `SavePatience` attempt the whole store.
 * Once that has an outcome, `settle` either checks the achievements or reloads the creatures'
 * records, and publishes the reward. `whenSettled` serves callers that come before or after that
 * moment.
 */
#include "level/hud/Reward.h"

#include "interface/Kit.h"

#include <algorithm>

namespace vb {
namespace {

constexpr std::array kTeamLevels{2, kVeteranLevel};
constexpr std::array kMasteredCounts{3, 6, 12};

/// The level comes from the record that play keeps: a save that another program holds reads as no progress at all.
Reward::Gain standingAt(int level, Progress progress)
{
    // Start and end are equal, so the bar stands still until a stored gain moves its end.
    return {level, progress.fraction, progress.fraction};
}

/// What the popup shows of a victory that the save has not taken.
Reward emptyHanded(const VbDataController& creatures, const Victory& victory)
{
    // Only the gears are taken from the victory's gains; `store` adds experience and synapses to
    // its own copy.
    Reward reward{.gears = victory.gears};
    for (const auto [id, alive] : victory.creatures) {
        const VbData& creature = creatures.VB_DATA(id);
        const AbilityId attack = creature.currentAtk;
        reward.shares.push_back({attack, alive, standingAt(creature.lvl, creatures.progressOf(id)),
                                 standingAt(creature.atk.lvl, creatures.progressOf(attack))});
    }
    return reward;
}

bool storeProgress(PlayerData& data, LevelId level, int gears)
{
    DataAccessor& save = data.dataAccessor;
    // Levels are opened only after the completion is written, and the first failure stops the
    // rest.
    return save.completeLevel(level, gears) &&
           std::ranges::all_of(data.gameMap.openedBy(level), [&](LevelId opened) { return save.unlockLevel(opened); });
}

bool storeShare(VbDataController& creatures, const Victory& victory, Reward::Share& share)
{
    // Puts the bar's end where the update says. An update without a value leaves the end at the
    // start and reports failure, which makes the whole attempt fail.
    const auto moves = [](Reward::Gain& bar, std::optional<double> movement) {
        bar.end = movement.value_or(bar.start);
        return movement.has_value();
    };
    return moves(share.xp, creatures.updateVbXp(share.attack.creature, victory.xp)) &&
           moves(share.mastery, creatures.updateAbilityXp(share.attack, victory.masteryGain));
}

/// All of it, or nothing: then `reward` is left as it was, and so is the save.
SaveOutcome store(PlayerData& data, LevelId level, const Victory& victory, Reward& reward)
{
    return data.dataAccessor.attempt([&] {
        // Built anew inside the attempt, before any update, so the bars start from the standing
        // before this victory. Working on a local copy keeps a half-filled result out of `reward`.
        Reward stored = emptyHanded(data.vbDataController, victory);
        stored.isStored = true;
        stored.xp = victory.xp;
        stored.synapses = victory.synapses;
        const bool isStored = storeProgress(data, level, victory.gears) &&
                              data.dataAccessor.addSynapses(victory.synapses) &&
                              std::ranges::all_of(stored.shares, [&](Reward::Share& share) {
                                  return storeShare(data.vbDataController, victory, share);
                              });
        // Handed over only when every write succeeded; the same flag tells `attempt` whether to
        // keep them.
        if (isStored)
            reward = std::move(stored);
        return isStored;
    });
}

void checkMasteryAchievements(const VbDataController& creatures, GameCenter& gameCenter)
{
    // Mastered attacks are summed over all creatures. A total of 7 unlocks the awards for 3 and 6
    // but not the one for 12.
    std::ptrdiff_t total = 0;
    for (const CreatureId creature : kCreatures) {
        total +=
            std::ranges::count_if(attacksOf(creature), [&](AbilityId attack) { return creatures.isMastered(attack); });
        if (creatures.hasMasteredEveryAttack(creature))
            gameCenter.unlockAchievement(fmt::format("mastery_{}_all", keysOf(creature).name));
    }
    for (const int count : kMasteredCounts)
        if (total >= count)
            gameCenter.unlockAchievement(fmt::format("mastery_{}", count));
}

} // namespace

void checkLevelAchievements(Kit& kit)
{
    GameCenter& gameCenter = kit.services.gameCenter;
    // Starting at the highest level that matters is enough, as the minimum is only compared with
    // `kTeamLevels`. A team award needs every creature: with levels 1, 2 and 2 the lowest is 1, so
    // the award for 2 stays locked.
    int lowest = kVeteranLevel;
    for (const CreatureId creature : kCreatures) {
        const int level = kit.data.vbDataController.getVBLevel(creature);
        lowest = std::min(lowest, level);
        if (level >= kVeteranLevel)
            gameCenter.unlockAchievement(veteranAchievement(creature));
    }
    for (const int level : kTeamLevels)
        if (lowest >= level)
            gameCenter.unlockAchievement(fmt::format("xp_all_{}", level));
}

RewardClaim::RewardClaim(Kit& kit, LevelId level, Victory victory)
    : m_kit(kit), m_level(level), m_victory(std::move(victory)),
      m_unstored(emptyHanded(kit.data.vbDataController, m_victory)),
      m_patience(
          kit.platform.timers,
          [this] {
              // Each attempt starts from the reward without gains. As a failed `store` leaves it
              // alone, `m_attempted` is then exactly what `settle` should publish.
              m_attempted = m_unstored;
              return store(m_kit.data, m_level, m_victory, m_attempted);
          },
          [this](SaveOutcome) { settle(); })
{
}

void RewardClaim::whenSettled(const Owner& owner, std::function<void(const Reward&)> then)
{
    // A late caller is answered at once, as the event will not come again for it; an earlier one
    // is bound under its owner.
    if (m_reward)
        then(*m_reward);
    else
        m_settled.bind(owner, std::move(then));
}

void RewardClaim::settle()
{
    Reward& reward = m_attempted;
    // Achievements depend on the new levels and masteries, so they are checked only when these
    // have reached the save.
    if (reward.isStored) {
        checkLevelAchievements(m_kit);
        checkMasteryAchievements(m_kit.data.vbDataController, m_kit.services.gameCenter);
    } else {
        m_kit.data.vbDataController.populateVbData(); // Its records have followed the gains that were undone.
    }
    // Set before the event, so a listener that calls `whenSettled` in turn gets its answer
    // directly.
    m_reward = std::move(reward);
    m_settled.trigger(*m_reward);
}

} // namespace vb
