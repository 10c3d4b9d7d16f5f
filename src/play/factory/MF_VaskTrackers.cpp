#include "play/factory/MachineFactory.h"

namespace vb::MachineFactory {
namespace {

/// What is measured on a robot's drawing.
struct Build {
    Size size;
    float centre; ///< Height of the body's middle.
    Vector2D eye;
};

constexpr float kOrdinaryHeight = 170;

constexpr RobotEntry robot(std::string_view name, std::string_view graphics, Build build, ShotEntry shot,
                           Aura aura = Aura::None)
{
    constexpr float kFingerRoom = 15;
    constexpr float kBarGap = 14;
    constexpr RepulseBox kBossBox{.radius = 44, .mass = 2.5F};
    const auto [width, height] = build.size;
    return {{.name = name,
             .graphics = graphics,
             .touchBox = TouchBox{width, height + kFingerRoom, kFingerRoom},
             .maxHeight = height + kBarGap,
             .hitOrigin = {0, -build.centre},
             .eyes = build.eye,
             .fxScale = std::max(1.0F, height / kOrdinaryHeight),
             .repulseBox = aura == Aura::None ? RepulseBox{} : kBossBox},
            shot,
            aura};
}

constexpr ShotEntry flying(std::string_view graphics, Vector2D muzzle, float spd, float scale = 1)
{
    return {.graphics = graphics, .offset = muzzle, .spd = spd, .customScale = scale};
}

constexpr ShotEntry upright(ShotEntry shot)
{
    shot.noRotation = true;
    return shot;
}

constexpr ShotEntry instant(std::string_view graphics, float scale = 1)
{
    return {.graphics = graphics, .spd = ShotEntry::kInstant, .customScale = scale, .noCast = true};
}

// clang-format off
constexpr std::array kRobots{
    //                                  size        centre  eye                           muzzle       speed scale
    robot("vt_1",  "vasktracker1",  {{130, 122},  60, {12,  -68}}, upright(flying("wind", { 58,  -92}, 420, 0.55F))),
    robot("vt_2",  "vasktracker2",  {{120, 128},  72, {20,  -81}}, instant("directHit", 0.8F)),
    robot("vt_3",  "vasktracker3",  {{210, 235}, 128, {35, -142}}, flying("scrap",   {110, -140}, 560, 1.2F), Aura::OnGround),
    robot("vt_4",  "vasktracker4",  {{140, 198}, 105, {19, -161}}, flying("laine03", { 90, -119}, 640)),
    robot("vt_5",  "vasktracker5",  {{230, 320}, 180, {33, -280}}, flying("laser",   {158, -208}, 800, 1.3F), Aura::InFlight),
    robot("vt_5b", "vasktracker5b", {{230, 320}, 180, {33, -280}}, flying("laser",   {158, -208}, 800)),
    robot("vt_6",  "vasktracker6",  {{130, 150},  75, {15,  -95}}, flying("slime01", { 65,  -90}, 520)),
    robot("vt_7",  "vasktracker7",  {{220, 260}, 150, {25, -170}}, flying("slime02", {110, -150}, 600, 1.4F), Aura::InFlight),
    robot("vt_7b", "vasktracker7b", {{210, 235}, 128, {35, -142}}, instant("directHit", 1.2F)),
    robot("vt_8",  "vasktracker8",  {{130, 150},  75, {15,  -95}}, flying("laser",   { 65,  -90}, 800, 0.8F)),
    robot("vt_9",  "vasktracker9",  {{220, 260}, 130, {25, -170}}, flying("scrap3",  {110, -150}, 520, 1.4F), Aura::OnGround),
    robot("vt_10", "vasktracker10", {{135, 155},  85, { 3,  -97}}, flying("water",   { 66,  -94}, 620)),
    robot("vt_11", "vasktracker11", {{180, 305}, 160, {17, -247}}, flying("scrap2",  {175, -175}, 620, 1.2F), Aura::OnGround),
    robot("vt_12", "vasktracker12", {{125, 135},  60, {14,  -90}}, flying("laser",   { 28,  -88}, 700, 0.9F)),
    robot("vt_13", "vasktracker13", {{215, 230}, 102, {24, -153}}, flying("laser",   { 48, -150}, 760, 1.5F), Aura::OnGround),
    robot("vt_14", "vasktracker14", {{145, 170},  88, {17,  -94}}, flying("aimant_metal", {60, -104}, 520, 0.8F)),
};
// clang-format on

} // namespace

const RobotEntry* findRobot(std::string_view name)
{
    const auto found = std::ranges::find(kRobots, name, [](const RobotEntry& kind) { return kind.figure.name; });
    return found == kRobots.end() ? nullptr : &*found;
}

} // namespace vb::MachineFactory
