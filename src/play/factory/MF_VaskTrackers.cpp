#include "play/factory/MachineFactory.h"

namespace vb::MachineFactory {
namespace {

/// What is measured on a robot's drawing, before it is scaled.
struct Build {
    float scale;
    Size size;
    float centre; ///< Height of the body's middle.
    Vector2D eye;
    Vector2D muzzle;
};

constexpr float kOrdinaryHeight = 170;
constexpr float kFingerRoom = 15;
constexpr float kBarGap = 14;
constexpr RepulseBox kBossBox{.radius = {88, 40}, .mass = 2.5F};

constexpr RobotEntry robot(std::string_view name, std::string_view graphics, Build build, ShotEntry shot,
                           Aura aura = Aura::None)
{
    const auto [width, height] = build.size * build.scale;
    shot.offset = build.muzzle * build.scale;
    return {{.name = name,
             .graphics = graphics,
             .customScale = build.scale,
             .touchBox = TouchBox{width, height + kFingerRoom, kFingerRoom},
             .maxHeight = height + kBarGap,
             .hitOrigin = {0, -build.centre * build.scale},
             .eyes = build.eye * build.scale,
             .fxScale = std::max(1.0F, height / kOrdinaryHeight),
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

// clang-format off
constexpr std::array kRobots{
    //                                scale  size        centre  eye         muzzle
    robot("vt_1",  "vasktracker1",  {0.9F,  {130, 122},  60, {12,  -68}, { 58,  -92}}, kSteam),
    robot("vt_2",  "vasktracker2",  {0.85F, {120, 128},  72, {20,  -81}, { 62,  -80}}, punch(0.8F)),
    robot("vt_3",  "vasktracker3",  {0.95F, {210, 235}, 128, {35, -142}, {110, -140}}, flying("scrap", 560, 1.2F), Aura::OnGround),
    robot("vt_4",  "vasktracker4",  {0.82F, {140, 198}, 105, {19, -161}, { 90, -119}}, flying("laine03", 640)),
    robot("vt_5",  "vasktracker5",  {0.8F,  {260, 340}, 180, {33, -282}, {160, -219}}, flying("leafs", 620, 1.2F), Aura::InFlight),
    robot("vt_5b", "vasktracker5b", {0.55F, {260, 350}, 180, {33, -282}, {160, -219}}, flying("leafs", 620, 0.8F)),
    robot("vt_6",  "vasktracker6",  {0.88F, {110, 168},  80, {13, -142}, { 80, -114}}, flying("slime02", 520)),
    robot("vt_7",  "vasktracker7",  {0.85F, {300, 312}, 185, {51, -216}, {108, -303}}, flying("water", 640, 1.3F), Aura::InFlight),
    robot("vt_7b", "vasktracker7b", {0.85F, {170, 168},  98, {27, -109}, {165, -122}}, punch(1.2F)),
    robot("vt_8",  "vasktracker8",  {0.85F, {120, 135},  56, {11,  -65}, { 68, -100}}, flying("laser", 800, 0.8F)),
    robot("vt_9",  "vasktracker9",  {0.75F, {270, 380}, 220, {82, -316}, {160, -269}}, flying("scrap3", 540, 1.4F), Aura::OnGround),
    robot("vt_10", "vasktracker10", {0.95F, {135, 155},  85, { 3,  -97}, { 66,  -94}}, flying("water", 620)),
    robot("vt_11", "vasktracker11", {0.95F, {180, 305}, 160, {17, -247}, {175, -175}}, flying("scrap2", 620, 1.2F), Aura::OnGround),
    robot("vt_12", "vasktracker12", {0.9F,  {125, 135},  60, {14,  -90}, { 28,  -88}}, flying("laser", 700, 0.9F)),
    robot("vt_13", "vasktracker13", {1.25F, {215, 230}, 102, {24, -153}, { 48, -150}}, flying("laser", 760, 1.5F), Aura::OnGround),
    robot("vt_14", "vasktracker14", {0.85F, {145, 170},  88, {17,  -94}, { 60, -104}}, flying("slime01", 520, 0.7F)),
};
// clang-format on

} // namespace

const RobotEntry* findRobot(std::string_view name)
{
    const auto found = std::ranges::find(kRobots, name, [](const RobotEntry& kind) { return kind.figure.name; });
    return found == kRobots.end() ? nullptr : &*found;
}

} // namespace vb::MachineFactory
