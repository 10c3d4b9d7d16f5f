/*
 * Loads a level's XML and turns it into the description of a battle, a survival or a pursuit. Each
 * of the three read functions starts with readCommon, which checks the root, the rewards and the
 * backgrounds, and then reads what its own mode adds. Battle and survival share the reading of
 * parts, waves and enemies, while a pursuit has a flat list of enemies. Names, tags, ranges and
 * pictures are checked on the way, so a mistake throws before a description is returned.
 */
#include "level/LevelDescription.h"

#include "interface/Kit.h"
#include "internal_data/descriptions/Reading.h"
#include "play/factory/MachineFactory.h"

namespace vb {
namespace {

using Nodes = std::vector<std::reference_wrapper<const XmlNode>>;

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr std::array<Named<CounterColor>, 2> kCounterColors{
    {{"black", CounterColor::Black}, {"yellow", CounterColor::Yellow}}};

constexpr std::array<Named<CreatureId>, 3> kRunners{
    {{"crunch", CreatureId::Crunch}, {"barka", CreatureId::Barka}, {"ooble", CreatureId::Ooble}}};

constexpr std::array<Named<PursuitRobot>, 4> kPursuitRobots{{{"vt_1", PursuitRobot::Plain},
                                                             {"vt_2", PursuitRobot::Jumper},
                                                             {"vt_6", PursuitRobot::Runner},
                                                             {"vt_12", PursuitRobot::Explosif}}};

// Pairs each attribute with the member that it sets, so one loop in readPursuitEnemy can read them
// all. A new parameter needs a row here, and the array's size has to grow with it.
constexpr std::array<Named<double PursuitParams::*>, 10> kPursuitParams{{
    {"distToExplosion", &PursuitParams::distToExplosion},
    {"scrapSpeed", &PursuitParams::scrapSpeed},
    {"scrapAngle", &PursuitParams::scrapAngle},
    {"scrapDispersion", &PursuitParams::scrapDispersion},
    {"initial", &PursuitParams::initial},
    {"boost", &PursuitParams::boost},
    {"hauteur", &PursuitParams::hauteur},
    {"delaySaut", &PursuitParams::delaySaut},
    {"speed", &PursuitParams::speed},
    {"distance", &PursuitParams::distance},
}};

// The result refers to nodes inside `parent`, so it must not outlive the tree.
Nodes atLeast(std::size_t count, std::string_view tag, const XmlNode& parent)
{
    Nodes found = parent.children(tag);
    if (found.size() < count)
        parent.fail(fmt::format("needs at least {} <{}>", count, tag));
    return found;
}

Nodes exactly(std::size_t count, std::string_view tag, const XmlNode& parent)
{
    Nodes found = parent.children(tag);
    if (found.size() != count)
        parent.fail(fmt::format("needs exactly {} <{}>", count, tag));
    return found;
}

/// A misspelt tag would otherwise just be left out of the level.
void allowOnly(std::initializer_list<std::string_view> tags, const XmlNode& parent)
{
    // Looks at direct children only, so callers repeat the check for each depth that they read.
    for (const XmlNode& child : parent.children())
        if (std::ranges::find(tags, child.name()) == tags.end())
            child.fail(fmt::format("does not belong in <{}>", parent.name()));
}

double readSeconds(const XmlNode& node, std::string_view attribute)
{
    const double seconds = node.number(attribute);
    if (seconds < 0)
        node.fail(attribute, "must not be negative");
    return seconds;
}

/// The path of the picture that the attribute names, between `folder` and `ending`.
std::string readPicture(const XmlNode& node, std::string_view attribute, std::string_view folder,
                        std::string_view ending, const Kit& kit)
{
    // With the folder "backgrounds/", the ending "_02.jpg" and an attribute of "city", this gives
    // graphics/backgrounds/city_02.jpg.
    std::string path = fmt::format("graphics/{}{}{}", folder, node.text(attribute), ending);
    // Looked up on disk now, so that a missing picture shows when the level is read and not when
    // it is to be drawn.
    if (!std::filesystem::exists(kit.platform.directories.resources / path))
        node.fail(attribute, fmt::format("there is no picture {}", path));
    return path;
}

const XmlNode& levelOf(const XmlNode& mode)
{
    // Tested before the children, so that a wrong root is reported as such and not as a missing
    // <level>.
    if (mode.name() != "mode")
        mode.fail("the root of a level is <mode>");
    return exactly(1, "level", mode).front();
}

LevelDescription readCommon(const XmlNode& mode, std::initializer_list<std::string_view> pictureEndings, const Kit& kit)
{
    const XmlNode& level = levelOf(mode);
    LevelDescription read{readCount(mode, "synapse_min"), readCount(mode, "synapse_max")};
    // Equal bounds are allowed and give a fixed reward.
    if (read.synapse_min > read.synapse_max)
        mode.fail("synapse_max", "must not be below synapse_min");
    // One picture for each ending, in the order given: a pursuit gets three from a single
    // bg_asset, the other modes one.
    for (const std::string_view ending : pictureEndings)
        read.backgrounds.push_back(readPicture(level, "bg_asset", "backgrounds/", ending, kit));
    if (level.has("syn_color"))
        read.syn_color = level.choice("syn_color", kCounterColors);
    return read;
}

WaveEnemy readEnemy(const XmlNode& enemy, const Kit& kit)
{
    const std::string& name = enemy.text("name");
    const WaveEnemy read{MachineFactory::findRobot(name), readSeconds(enemy, "spawn_delay"), enemy.integer("position")};
    // Two sources must know the name: the factory, to build the machine, and the robot data, where
    // hasType looks for an entry at level 1.
    if (!read.kind || !kit.data.vtDataAccessor.hasType(name))
        enemy.fail("name", "No machine for " + name);
    if (read.position < 1 || read.position > WaveEnemy::kPositions)
        enemy.fail("position", fmt::format("must be from 1 to {}", WaveEnemy::kPositions));
    return read;
}

Wave readWave(const XmlNode& wave, const Kit& kit)
{
    allowOnly({"enemy"}, wave);
    Wave read{readSeconds(wave, "cooldown_duration")};
    if (wave.has("vrb")) {
        // Called only for its check that the picture exists; the wave keeps the bare name, not the
        // path.
        readPicture(wave, "vrb", "modal_stuff/popup/", ".png", kit);
        read.vrb = wave.text("vrb");
    }
    for (const XmlNode& enemy : atLeast(1, "enemy", wave))
        read.enemies.push_back(readEnemy(enemy, kit));
    return read;
}

Part readPart(const XmlNode& part, const Kit& kit)
{
    // Does not check for stray tags, because what a part may hold depends on the mode. Each caller
    // runs allowOnly first.
    Part read{.xp_value = readCount(part, "xp_value")};
    if (part.has("tuto")) {
        // Again only the check matters: a tuto of 3 needs bataille_3.png, and the number alone is
        // stored.
        readPicture(part, "tuto", "modal_stuff/tuto/bataille_", ".png", kit);
        read.tuto = part.integer("tuto");
    }
    for (const XmlNode& wave : atLeast(1, "wave", part))
        read.waves.push_back(readWave(wave, kit));
    return read;
}

void readFood(const XmlNode& objects, SurvivalDescription& read)
{
    allowOnly({"object"}, objects);
    read.foodCooldown = readSeconds(objects, "cooldown_duration");
    for (const XmlNode& object : atLeast(2, "object", objects)) {
        const FoodEntry* food = MachineFactory::findFood(object.text("id"));
        if (!food)
            object.fail("id", "No machine for " + object.text("id"));
        // Entries are compared by address, so every object must lead to the very same entry. The
        // first one passes because read.food is not set yet.
        if (read.food && food != read.food)
            object.fail("id", "all the food of a level is for one creature");
        read.food = food;
        // Counts the nodes, repeats included: three objects with the same id give a foodCount of
        // 3.
        ++read.foodCount;
    }
}

PursuitEnemy readPursuitEnemy(const XmlNode& enemy)
{
    PursuitEnemy read{enemy.number("position"), enemy.choice("vt_id", kPursuitRobots)};
    // The fallback is what the member already holds, so an attribute that is left out keeps the
    // default from PursuitParams.
    for (const auto& [name, setting] : kPursuitParams)
        read.pParams.*setting = enemy.number(name, read.pParams.*setting);
    return read;
}

} // namespace

XmlNode LevelDescription::load(const Kit& kit, LevelId id)
{
    return XmlNode::load(kit.platform.directories.resources / fmt::format("xml/level_{}.xml", id.dashed()));
}

BattleDescription BattleDescription::read(const XmlNode& mode, const Kit& kit)
{
    BattleDescription read{readCommon(mode, {".jpg"}, kit)};
    allowOnly({"part"}, levelOf(mode));
    // The count comes from the fixed size of `parts`, so transform fills each place and cannot
    // write past the end.
    std::ranges::transform(exactly(read.parts.size(), "part", levelOf(mode)), read.parts.begin(),
                           [&](const XmlNode& part) {
                               allowOnly({"wave"}, part);
                               return readPart(part, kit);
                           });
    return read;
}

SurvivalDescription SurvivalDescription::read(const XmlNode& mode, const Kit& kit)
{
    SurvivalDescription read{readCommon(mode, {".jpg"}, kit)};
    const XmlNode& level = levelOf(mode);
    read.time = level.integer("time");
    if (read.time <= 0)
        level.fail("time", "must be above 0");
    allowOnly({"part"}, level);
    const XmlNode& part = exactly(1, "part", level).front();
    // Food sits beside the waves here: readPart takes only the waves and readFood the <objects>.
    allowOnly({"wave", "objects"}, part);
    read.part = readPart(part, kit);
    readFood(exactly(1, "objects", part).front(), read);
    return read;
}

PursuitDescription PursuitDescription::read(const XmlNode& mode, const Kit& kit)
{
    PursuitDescription read{readCommon(mode, {"_01.jpg", "_02.jpg", "_03.jpg"}, kit)};
    // Without the attribute, the description keeps its default runner.
    if (mode.has("vb"))
        read.vb = mode.choice("vb", kRunners);
    // The hits are an attribute of <mode>, whereas speed and experience are read from <level>.
    read.max_hits = readCount(mode, "max_hits");
    const XmlNode& level = levelOf(mode);
    read.speed = readPositive(level, "speed");
    read.xp_value = readCount(level, "xp_value");
    read.bonus_xp_value = readCount(level, "bonus_xp_value");
    allowOnly({"enemy"}, level);
    for (const XmlNode& node : atLeast(2, "enemy", level)) {
        const PursuitEnemy enemy = readPursuitEnemy(node);
        // Keeps the enemies in order of position without sorting them. Equal positions pass: 300
        // may follow 300, but 299 may not.
        if (!read.enemies.empty() && enemy.position < read.enemies.back().position)
            node.fail("position", "must not be below the one before it");
        read.enemies.push_back(enemy);
    }
    return read;
}

} // namespace vb
