#include "level/hud/Reward.h"

#include "interface/Kit.h"

#include <algorithm>

namespace vb {
namespace {

constexpr std::array kTeamLevels{2, kVeteranLevel};
constexpr std::array kMasteredCounts{3, 6, 12};

Reward::Share grantShare(VbDataController& creatures, const Victory& victory, Victory::Fighter fighter)
{
    const VbData before = creatures.VB_DATA(fighter.id);
    const AbilityId attack = before.currentAtk;
    return {
        attack,
        fighter.alive,
        {before.lvl, creatures.updateVbXp(fighter.id, 0), creatures.updateVbXp(fighter.id, victory.xp)},
        {before.atk.lvl, creatures.updateAbilityXp(attack, 0), creatures.updateAbilityXp(attack, victory.masteryGain)}};
}

void checkMasteryAchievements(const VbDataController& creatures, GameCenter& gameCenter)
{
    const auto isMastered = [&](AbilityId attack) { return creatures.findLevelAbility(attack) >= kMasteredLevel; };
    std::ptrdiff_t total = 0;
    for (const CreatureId creature : kCreatures) {
        const auto attacks = attacksOf(creature);
        const auto mastered = std::ranges::count_if(attacks, isMastered);
        total += mastered;
        if (mastered == std::ssize(attacks))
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

Reward grantReward(Kit& kit, const Victory& victory)
{
    VbDataController& creatures = kit.data.vbDataController;
    Reward reward{.gears = victory.gears, .xp = victory.xp};
    if (kit.data.dataAccessor.addSynapses(victory.synapses))
        reward.synapses = victory.synapses;
    for (const Victory::Fighter fighter : victory.creatures)
        reward.shares.push_back(grantShare(creatures, victory, fighter));
    checkLevelAchievements(kit);
    checkMasteryAchievements(creatures, kit.services.gameCenter);
    return reward;
}

} // namespace vb
