/*
 * Reads the attack, statistics and optional death ability of each robot at each level into one map
 * when it is made, then answers lookups with copies. A description that cannot be read therefore
 * throws from the constructor, and the map does not change afterwards.
 */
#include "internal_data/VtDataAccessor.h"

#include "internal_data/descriptions/Reading.h"

#include <fmt/core.h>

namespace vb {
namespace {

VtData readRobot(const XmlNode& tracker, const XmlNode& level)
{
    VtData robot;
    robot.setStatistics(readStatistics(level));
    robot.changeTargetAtk = level.integer("changeTargetAtk", 0);
    robot.changeTargetTime = level.number("changeTargetTime", 0);
    robot.scrap_chance = readCount(level, "scrap_chance");
    robot.scrap_value = readCount(level, "scrap_value");

    const XmlNode& abilities = tracker.child("abilities");
    const XmlNode& attack = childWithId(abilities, tracker.text("id") + "_atk_1");
    // The attack node says what the attack does, and its child with the level's id how strong it
    // is.
    robot.atk = readAttack(attack, childWithId(attack, level.text("id")));
    // A robot may lack a death ability, but one that has it needs an entry for this level too.
    if (const XmlNode* death = findChildWithId(abilities, tracker.text("id") + "_death_1"))
        robot.death = readAbility(*death, childWithId(*death, level.text("id")));
    return robot;
}

} // namespace

VtDataAccessor::VtDataAccessor(const XmlNode& trackers)
{
    for (const XmlNode& tracker : trackers.children())
        for (const XmlNode& level : tracker.child("levels").children())
            m_robots[{tracker.text("id"), level.integer("id")}] = readRobot(tracker, level);
}

VtData VtDataAccessor::getVtData(int instanceId, const std::string& typeId, int level) const
{
    const auto found = m_robots.find({typeId, level});
    if (found == m_robots.end())
        throw std::out_of_range(fmt::format("no robot {} at level {}", typeId, level));
    // A copy, so the id set below stays out of the shared record.
    VtData robot = found->second;
    robot.id = instanceId;
    return robot;
}

} // namespace vb
