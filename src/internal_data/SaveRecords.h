#pragma once

#include "internal_data/AbilityId.h"
#include "internal_data/GadgetId.h"
#include "internal_data/LevelId.h"

namespace vb {

/// The rows of the save as plain values: changing one changes nothing in the file.
struct JoueurRecord {
    std::string id;
    bool audio = true;
    bool intro = false; ///< the intro has been shown
    int synapses = 0;   ///< the balance
    std::array<bool, kGadgets.size()> gadgets{};
};

/// The best score of a level.
inline constexpr int kMostGears = 3;

struct LevelRecord {
    LevelId id;
    bool unlocked = false; ///< playable; a row that is not marks a level that can be bought
    int best = 0;          ///< gears, 0 until the level is won

    bool operator==(const LevelRecord&) const = default;
};

struct VaskBimbleRecord {
    CreatureId id = CreatureId::Crunch;
    int xp = 0;
    std::optional<AbilityId> currentAtk;
    std::optional<AbilityId> currentDef;
};

struct AbilityRecord {
    AbilityId id;
    int xp = 0; ///< mastery points
};

enum class AchievementResult { Recorded, AlreadyRecorded, NotStored };

} // namespace vb
