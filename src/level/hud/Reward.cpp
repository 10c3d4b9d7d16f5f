#include "level/hud/Reward.h"

#include "interface/Kit.h"

#include <algorithm>

namespace vb {
namespace {

constexpr std::array kTeamLevels{2, kVeteranLevel};
constexpr std::array kMasteredCounts{3, 6, 12};

Reward::Gain standingAt(Progress progress)
{
    return {progress.level, progress.fraction, progress.fraction};
}

/// What the popup shows of a victory that the save has not taken.
Reward emptyHanded(const VbDataController& creatures, const Victory& victory)
{
    Reward reward{.gears = victory.gears};
    for (const auto [id, alive] : victory.creatures) {
        const AbilityId attack = creatures.VB_DATA(id).currentAtk;
        reward.shares.push_back(
            {attack, alive, standingAt(creatures.progressOf(id)), standingAt(creatures.progressOf(attack))});
    }
    return reward;
}

bool storeProgress(PlayerData& data, LevelId level, int gears)
{
    DataAccessor& save = data.dataAccessor;
    return save.completeLevel(level, gears) &&
           std::ranges::all_of(data.gameMap.openedBy(level), [&](LevelId opened) { return save.unlockLevel(opened); });
}

bool storeShare(VbDataController& creatures, const Victory& victory, Reward::Share& share)
{
    const auto moves = [](Reward::Gain& bar, std::optional<double> movement) {
        bar.end = movement.value_or(bar.start);
        return movement.has_value();
    };
    return moves(share.xp, creatures.updateVbXp(share.attack.creature, victory.xp)) &&
           moves(share.mastery, creatures.updateAbilityXp(share.attack, victory.masteryGain));
}

/// All of it, or nothing.
std::optional<Reward> store(PlayerData& data, LevelId level, const Victory& victory)
{
    Reward reward = emptyHanded(data.vbDataController, victory);
    reward.xp = victory.xp;
    reward.synapses = victory.synapses;
    const bool isStored = data.dataAccessor.atomically([&] {
        return storeProgress(data, level, victory.gears) && data.dataAccessor.addSynapses(victory.synapses) &&
               std::ranges::all_of(reward.shares, [&](Reward::Share& share) {
                   return storeShare(data.vbDataController, victory, share);
               });
    });
    if (isStored)
        return reward;
    data.vbDataController.populateVbData(); // Its records have followed the gains that were undone.
    return std::nullopt;
}

void checkMasteryAchievements(const VbDataController& creatures, GameCenter& gameCenter)
{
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

Reward grantReward(Kit& kit, LevelId level, const Victory& victory)
{
    const auto reward = store(kit.data, level, victory);
    if (!reward)
        return emptyHanded(kit.data.vbDataController, victory);
    checkLevelAchievements(kit);
    checkMasteryAchievements(kit.data.vbDataController, kit.services.gameCenter);
    return *reward;
}

} // namespace vb
