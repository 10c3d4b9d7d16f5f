/*
 * Looks for news in a fixed order when the player reaches the map and opens a popup for the first
 * that applies. The helpers only read the save and the run state; showArrivalPopup marks the news
 * as told when it opens the popup, so that a later arrival can pass on to the next.
 */
#include "ecran/map/ArrivalPopups.h"

#include "interface/Kit.h"
#include "interface/modal/ChapterCompletePopup.h"
#include "interface/modal/MasteryPopup.h"
#include "interface/modal/SimplePopup.h"

namespace vb {
namespace {

constexpr LevelId kDefenceHintLevel{2, 2};
constexpr int kDefenceHintBalance = 200;

bool needsDefenceHint(const Kit& kit)
{
    // One creature with its second defence is enough to silence the hint for the whole team.
    const auto hasSecondDefence = [&](CreatureId creature) {
        return kit.data.vbDataController.findLevelAbility(AbilityId::defence(creature, 2)) > 0;
    };
    return !kit.core.run.BuyDefAblPopupShow && kit.data.dataAccessor.getLevel(kDefenceHintLevel) &&
           kit.purse.covers(kDefenceHintBalance) && std::ranges::none_of(kCreatures, hasSecondDefence);
}

// Looks only at the attack each creature has equipped, and gives the first in the order of
// kCreatures.
std::optional<AbilityId> uncelebratedMastery(const Kit& kit)
{
    for (const CreatureId creature : kCreatures) {
        const AbilityId attack = kit.data.vbDataController.VB_DATA(creature).currentAtk;
        if (kit.data.vbDataController.isMastered(attack) && !kit.core.run.MaxedAbilities.contains(attack.key()))
            return attack;
    }
    return std::nullopt;
}

} // namespace

void showArrivalPopup(Kit& kit, Group& parent, const ScalingInfo& scalingInfo, std::function<void()> gotoBigbook)
{
    RunState& run = kit.core.run;
    if (run.ChapterCompleted > 0) {
        // Reads the chapter and resets it to 0 in one step, so its popup opens once.
        parent.add<ChapterCompletePopup>(kit, scalingInfo, std::exchange(run.ChapterCompleted, 0));
    } else if (needsDefenceHint(kit)) {
        run.BuyDefAblPopupShow = true;
        parent.add<SimplePopup>(kit, scalingInfo, kit.core.i18n.getString("loadingHint_3"), "bigbook",
                                std::move(gotoBigbook));
    } else if (const auto attack = uncelebratedMastery(kit)) {
        run.MaxedAbilities.insert(attack->key());
        parent.add<MasteryPopup>(kit, scalingInfo, *attack,
                                 kit.data.vbDataController.hasMasteredEveryAttack(attack->creature));
    }
}

} // namespace vb
