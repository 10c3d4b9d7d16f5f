#pragma once

#include "internal_data/CreatureId.h"
#include "platform/GameService.h"

namespace vb {

class DataAccessor;
class Log;

/// The level at which a creature earns an achievement of its own, and that achievement's id.
inline constexpr int kVeteranLevel = 10;
std::string veteranAchievement(CreatureId creature);

/// Records the achievements that the player wins, and passes them on to the device's game service where there is one.
/// The save is the record that counts: what the service missed is sent again after the next sign-in.
class GameCenter {
public:
    /// Starts no sign-in: that waits for the home screen.
    GameCenter(GameService& service, DataAccessor& dataAccessor, Log& log);

    bool isLogged() const { return m_isLogged; }
    /// Starts a sign-in, unless there is no service or the player is signed in.
    void startInit();

    /// An achievement is sent with its banner only the first time that it is won.
    void unlockAchievement(const std::string& id, bool showBanner = true);

private:
    void initCallback(const SignInAnswer& answer);
    void compareAchievements(const std::vector<AchievementStatus>& reported);
    void achievementCallback(const std::optional<std::string>& identifier);

    GameService& m_service;
    DataAccessor& m_dataAccessor;
    Log& m_log;
    bool m_isLogged = false;
    Owner m_requests;
};

} // namespace vb
