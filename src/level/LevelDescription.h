#pragma once

#include "internal_data/CreatureId.h"
#include "internal_data/LevelId.h"
#include "level/hud/Hud.h"
#include "platform/data/Xml.h"
#include "play/factory/PursuitRobot.h"

namespace vb {

struct FoodEntry;
struct RobotEntry;

/// What the level files of all three modes state. Their readers throw a SetupError, with file, line and attribute, on
/// anything that play could not use, so that a level never fails in the middle of a wave.
struct LevelDescription {
    /// The root element of "xml/level_1-14.xml".
    static XmlNode load(const Kit& kit, LevelId id);

    int synapse_min = 0;
    int synapse_max = 0;
    std::vector<std::string> backgrounds; ///< The paths of the field's picture, or of the landscape's three tiles.
    CounterColor syn_color = CounterColor::Grey;
};

struct WaveEnemy {
    static constexpr int kPositions = 6;

    const RobotEntry* kind = nullptr;
    double spawn_delay = 0; ///< Seconds after the wave's entry.
    int position = 1;       ///< 1 to 3 down the left side, 4 to 6 down the right.
};

struct Wave {
    double cooldown_duration = 0;   ///< Seconds before it enters.
    std::optional<std::string> vrb; ///< The robot that a popup introduces first.
    std::vector<WaveEnemy> enemies;
};

struct Part {
    std::optional<int> tuto; ///< The tutorial page that opens it.
    int xp_value = 0;
    std::vector<Wave> waves;
};

struct BattleDescription : LevelDescription {
    static BattleDescription read(const XmlNode& mode, const Kit& kit);

    std::array<Part, 3> parts;
};

struct SurvivalDescription : LevelDescription {
    static SurvivalDescription read(const XmlNode& mode, const Kit& kit);

    int time = 0; ///< Seconds on the clock.
    Part part;
    const FoodEntry* food = nullptr;
    int foodCount = 0;
    double foodCooldown = 0; ///< Seconds from one helping being eaten to the next being served.
};

struct PursuitEnemy {
    double position = 0; ///< The distance run at which it appears.
    PursuitRobot kind = PursuitRobot::Plain;
    PursuitParams pParams;
};

struct PursuitDescription : LevelDescription {
    static PursuitDescription read(const XmlNode& mode, const Kit& kit);

    CreatureId vb = CreatureId::Ooble;
    int max_hits = 0;
    double speed = 0; ///< Play units a second.
    int xp_value = 0;
    int bonus_xp_value = 0;
    std::vector<PursuitEnemy> enemies;
};

} // namespace vb
