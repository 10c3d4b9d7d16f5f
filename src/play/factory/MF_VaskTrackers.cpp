/*
 * Keeps a constant table of robot kinds and turns a row of it into a usable robot. Small constexpr
 * builders fill the rows, leaving sizes and points unset. findRobot looks a row up by name; fitted
 * then copies it and completes the copy from the figure's anchors, so the table never changes.
 */
#include "play/factory/MachineFactory.h"

namespace vb::MachineFactory {
namespace {

constexpr float kOrdinaryHeight = 170;
constexpr float kFingerRoom = 15;
constexpr float kBarGap = 14;
constexpr RepulseBox kBossBox{.radius = {88, 40}, .mass = 2.5F};

/// Its sizes and points come from its drawing (see `fitted`).
constexpr RobotEntry robot(std::string_view name, std::string_view graphics, float scale, ShotEntry shot,
                           Aura aura = Aura::None)
{
    // Only a kind with an aura, such as vt_3, gets the boss box; the others keep the default one.
    return {{.name = name,
             .graphics = graphics,
             .customScale = scale,
             .repulseBox = aura == Aura::None ? RepulseBox{} : kBossBox},
            shot,
            aura};
}

constexpr ShotEntry flying(std::string_view graphics, float spd, float scale = 1)
{
    return {.graphics = graphics, .spd = spd, .customScale = scale};
}

constexpr ShotEntry punch(float scale)
{
    return {.graphics = "directHit", .spd = ShotEntry::kInstant, .customScale = scale, .noCast = true};
}

constexpr ShotEntry kSteam{.graphics = "wind", .spd = 420, .customScale = 0.55F, .noRotation = true};

constexpr std::array kRobots{
    robot("vt_1", "vasktracker1", 0.9F, kSteam),
    robot("vt_2", "vasktracker2", 0.85F, punch(0.8F)),
    robot("vt_3", "vasktracker3", 0.95F, flying("scrap", 560, 1.2F), Aura::OnGround),
    robot("vt_4", "vasktracker4", 0.82F, flying("laine03", 640)),
    robot("vt_5", "vasktracker5", 0.8F, flying("leafs", 620, 1.2F), Aura::InFlight),
    robot("vt_5b", "vasktracker5b", 0.55F, flying("leafs", 620, 0.8F)),
    robot("vt_6", "vasktracker6", 0.88F, flying("slime02", 520)),
    robot("vt_7", "vasktracker7", 0.85F, flying("water", 640, 1.3F), Aura::InFlight),
    robot("vt_7b", "vasktracker7b", 0.85F, punch(1.2F)),
    robot("vt_8", "vasktracker8", 0.85F, flying("laser", 800, 0.8F)),
    robot("vt_9", "vasktracker9", 0.75F, flying("scrap3", 540, 1.4F), Aura::OnGround),
    robot("vt_10", "vasktracker10", 0.95F, flying("water", 620)),
    robot("vt_11", "vasktracker11", 0.95F, flying("scrap2", 620, 1.2F), Aura::OnGround),
    robot("vt_12", "vasktracker12", 0.9F, flying("laser", 700, 0.9F)),
    robot("vt_13", "vasktracker13", 1.25F, flying("laser", 760, 1.5F), Aura::OnGround),
    robot("vt_14", "vasktracker14", 0.85F, flying("slime01", 520, 0.7F)),
};

} // namespace

RobotEntry fitted(const RobotEntry& kind, const FigureAnchors& anchors)
{
    RobotEntry robot = kind;
    FactoryEntry& figure = robot.figure;
    const float height = fitBody(figure, anchors, kFingerRoom);
    // Attackable hangs the life bar at -maxHeight, so the gap lifts it clear of the head: a body
    // 170 high puts it at 184.
    figure.maxHeight = height + kBarGap;
    // Never below 1: a body of 170 or less gives 1, and one of 255 gives 1.5.
    figure.fxScale = std::max(1.0F, height / kOrdinaryHeight);
    // The anchor is in the drawing's own units, so it takes the figure's scale and not the shot's:
    // an x of 100 at 0.9 becomes 90.
    robot.shot.offset = anchors.point(anchor::muzzle) * figure.customScale;
    return robot;
}

const RobotEntry* findRobot(std::string_view name)
{
    const auto found = std::ranges::find(kRobots, name, [](const RobotEntry& kind) { return kind.figure.name; });
    // Points into the constant table, so it stays valid and nobody frees it; the row is still
    // unfitted.
    return found == kRobots.end() ? nullptr : &*found;
}

} // namespace vb::MachineFactory
