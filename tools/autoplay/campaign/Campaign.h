#pragma once

#include "autoplay/campaign/Attempt.h"
#include "autoplay/campaign/Traveller.h"

namespace vb {

struct CampaignOptions {
    Device device;
    std::uint64_t seed = 1;
    bool completionist = false;      ///< Goes on until it has every achievement, and three gears everywhere.
    bool idle = false;               ///< First tries each level without a touch in play.
    std::filesystem::path documents; ///< Where the save is, and stays; a new empty folder when not given.
};

/// Plays the real game from a save, empty unless given, to its end, by touches alone, and prints how each level went.
class Campaign {
public:
    explicit Campaign(CampaignOptions options);

    /// Tells whether the bot did all that was asked of it, and found nothing missing.
    bool run();

private:
    bool playFirstTime(const MapNode& node);
    Attempt attempt(LevelId level, std::optional<Spending> spending);
    void shop();

    void masterEveryAttack();
    void showOff();
    void perfect(const MapNode& node);

    void equip(const std::vector<AbilityId>& abilities);
    std::vector<MapNode> allNodes() const;
    int gearsOf(LevelId level) const;
    bool report();

    CampaignOptions m_options;
    TemporaryDirectory m_newDocuments;
    HeadlessGame m_game;
    const PlayerData& m_data; ///< Only ever looked at.
    Traveller m_traveller;
    std::vector<std::string> m_shortfalls;
};

} // namespace vb
