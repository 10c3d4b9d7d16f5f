/*
 * Copies the root node into a plain struct in one pass; every number but sautBoost must be above
 * 0, and the first one that is not stops the reading.
 */
#include "internal_data/descriptions/GameConfig.h"

#include "internal_data/descriptions/Reading.h"

namespace vb {

GameConfig GameConfig::read(const XmlNode& main)
{
    return {
        .available_version = main.text("available_version"),
        .gravity = readPositive(main, "gravity"),
        .plancher = readPositive(main, "plancher"),
        .sautInitial = readPositive(main, "sautInitial"),
        .sautBoost = main.number("sautBoost"),
        .hauteurSaut = readPositive(main, "hauteurSaut"),
        .hauteurRebond = readPositive(main, "hauteurRebond"),
        .sautSpeedLimiter = readPositive(main, "sautSpeedLimiter"),
    };
}

} // namespace vb
