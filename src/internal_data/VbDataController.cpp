/*
 * Derives levels and statistics from the points in the save, and keeps one slot of them for each
 * creature. Changes go to the save through the DataAccessor first; then reload rebuilds the
 * creature's slot from what the save now holds. Progress is read from the save on each call, while
 * VB_DATA reads the slots, so a change that bypasses this class leaves a slot stale until
 * populateVbData runs. The DataAccessor must outlive this object.
 */
#include "internal_data/VbDataController.h"

#include "internal_data/DataAccessor.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>

namespace vb {
namespace {

double barMovement(Progress before, Progress after)
{
    // The fraction before the gain is not subtracted: from level 2 at 0.5 to level 3 at 0.25 gives
    // 3 - 2 + 0.25 = 1.25.
    return after.level - before.level + after.fraction;
}

} // namespace

VbDataController::VbDataController(Bimbles bimbles, DataAccessor& dataAccessor, Log& log)
    : m_bimbles(std::move(bimbles)), m_dataAccessor(dataAccessor)
{
    log.print("INIT : VbDataController");
    const CreatureId starter = m_bimbles.starter();
    // Read before the grant, which would make the starter owned; the check after the transaction
    // still needs the old answer.
    const bool isNewGame = !isOwned(starter);
    // The first level is open from the first launch on, also in a save that has lost its levels since.
    const auto isFirstLevelOpen = [&] {
        const auto first = dataAccessor.getLevel(kFirstLevel);
        return first && first->unlocked;
    };
    const auto startGame = [&] {
        return (!isNewGame || dataAccessor.grantVaskBimble(starter)) &&
               (isFirstLevelOpen() || dataAccessor.unlockLevel(kFirstLevel));
    };
    // Only a new game stops here; an existing save goes on even if its first level could not be
    // opened.
    if (!dataAccessor.atomically(startGame) && isNewGame)
        throw SetupError("a new game cannot be written to the save");
    populateVbData();
}

bool VbDataController::isOwned(CreatureId creature) const
{
    return m_dataAccessor.getVaskBimble(creature).has_value();
}

void VbDataController::populateVbData()
{
    for (const CreatureId creature : kCreatures)
        reload(creature);
}

bool VbDataController::hasMasteredEveryAttack(CreatureId creature) const
{
    return std::ranges::all_of(attacksOf(creature), [this](AbilityId attack) { return isMastered(attack); });
}

std::optional<double> VbDataController::updateVbXp(CreatureId creature, int gain)
{
    const Progress before = progressOf(creature);
    // A creature that is not owned skips the write, so its progress is the same before and after.
    if (isOwned(creature) && !m_dataAccessor.addVaskBimbleXP(creature, gain))
        return std::nullopt;
    reload(creature);
    return barMovement(before, progressOf(creature));
}

std::optional<double> VbDataController::updateAbilityXp(AbilityId ability, int gain)
{
    const Progress before = progressOf(ability);
    if (m_dataAccessor.getAbility(ability) && !m_dataAccessor.addAbilityXP(ability, gain))
        return std::nullopt;
    // The whole slot is rebuilt, since a new mastery level changes the statistics of an equipped
    // ability.
    reload(ability.creature);
    return barMovement(before, progressOf(ability));
}

bool VbDataController::equip(AbilityId ability)
{
    if (!m_dataAccessor.getAbility(ability) || !m_dataAccessor.equipAbility(ability))
        return false;
    reload(ability.creature);
    return true;
}

std::optional<CreatureId> VbDataController::getNewUnlockedVB(LevelId level)
{
    const auto creature = m_bimbles.unlockedBy(level);
    // The grant comes last, so that nothing is written for a creature already owned.
    if (!creature || isOwned(*creature) || !m_dataAccessor.grantVaskBimble(*creature))
        return std::nullopt;
    reload(*creature);
    return creature;
}

Progress VbDataController::progressOf(CreatureId creature) const
{
    const auto record = m_dataAccessor.getVaskBimble(creature);
    return record ? m_bimbles.progress(creature, record->xp) : Progress{};
}

Progress VbDataController::progressOf(AbilityId ability) const
{
    const auto record = m_dataAccessor.getAbility(ability);
    return record ? m_bimbles.progress(ability, record->xp) : Progress{};
}

/// Whatever the save holds, a creature enters play with an attack and a defence of its own.
AbilityId VbDataController::usableOr(std::optional<AbilityId> stored, AbilityId first) const
{
    // An ability of another creature, or a defence stored as the attack, gives way to `first`, as
    // does one that is not owned.
    const bool fits = stored && stored->creature == first.creature && stored->kind == first.kind;
    return fits && m_dataAccessor.getAbility(*stored) ? *stored : first;
}

const AbilityStats& VbDataController::statsOf(AbilityId ability) const
{
    // An ability that is not owned has level 0, and takes the statistics of level 1.
    return m_bimbles.mastery(ability, std::max(1, findLevelAbility(ability)));
}

void VbDataController::reload(CreatureId creature)
{
    // Without a row, the default record gives 0 points and nothing equipped; its id is that of a
    // fixed creature, so the slot takes its id from the argument.
    const auto record = m_dataAccessor.getVaskBimble(creature).value_or(VaskBimbleRecord{});
    VbData& slot = m_slots[slotOf(creature)];
    slot.id = creature;
    slot.lvl = m_bimbles.progress(creature, record.xp).level;
    slot.setStatistics(m_bimbles.level(creature, slot.lvl));
    slot.currentAtk = usableOr(record.currentAtk, AbilityId::attack(creature, 1));
    slot.currentDef = usableOr(record.currentDef, AbilityId::defence(creature, 1));
    slot.atk = statsOf(slot.currentAtk);
    slot.def = statsOf(slot.currentDef);
}

} // namespace vb
