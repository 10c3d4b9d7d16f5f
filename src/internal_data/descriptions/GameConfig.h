#pragma once

#include <string>

namespace vb {

class XmlNode;

/// "xml/game_config.xml": the installed version, and the tuning of a pursuit. Speeds are in play units a second.
struct GameConfig {
    static GameConfig read(const XmlNode& main);

    std::string available_version;
    double gravity = 0;          ///< metres a second squared
    double plancher = 0;         ///< y of the ground line
    double sautInitial = 0;      ///< upward speed at the start of a jump or a rebound
    double sautBoost = 0;        ///< upward speed added on each tick of the rise
    double hauteurSaut = 0;      ///< height at which a held jump stops rising
    double hauteurRebond = 0;    ///< height at which a rebound stops rising
    double sautSpeedLimiter = 0; ///< greatest falling speed
};

} // namespace vb
