#pragma once

#include "interface/ProgressBar.h"
#include "internal_data/descriptions/Bimbles.h"

namespace vb {

class GameCenter;
class VbDataController;
struct Kit;

/// The one door from play to the player's progress: fighters read their statistics here, and may add only experience,
/// mastery and the achievements these earn. The rest of the save, and every service, stays out of play's reach.
class Gains {
public:
    explicit Gains(Kit& kit);

    /// As the creature enters play; kept up to date by every gain.
    const VbData& creature(CreatureId creature) const;
    Progress progressOf(CreatureId creature) const;
    Progress progressOf(AbilityId ability) const;

    /// Stores the gain and tells how far its bar must move; nothing when the save failed.
    std::optional<double> updateVbXp(CreatureId creature, int gain);
    std::optional<double> updateAbilityXp(AbilityId ability, int gain);

    void unlockAchievement(const std::string& id);

    /// A bar to play out a gain on, built invisible in `layer`.
    ProgressBar& addBar(Group& layer, ProgressBar::Type type, std::optional<AbilityId> skill);

private:
    Kit& m_kit;
    VbDataController& m_creatures;
    GameCenter& m_achievements;
};

} // namespace vb
