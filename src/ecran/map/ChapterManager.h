#pragma once

#include "internal_data/LevelId.h"
#include "platform/display/Group.h"
#include "utils/ScalingInfo.h"

namespace vb {

class LevelButton;
struct Kit;

/// Decides what a tap on a level does (play it, sell it or refuse it) and hands out what a level brings with it.
/// Once retired it grants nothing more, which leaves the news for the next visit.
class ChapterManager : public Owner {
public:
    /// Its popups open in `popupGroup`. `onBought` is told of a level once it is paid for and stored.
    ChapterManager(Kit& kit, Group& popupGroup, const ScalingInfo& infoScaling, std::function<void(LevelId)> onBought);

    void onLevelClick(LevelButton& button);

    /// Grants the creature and the gadget that come with the level, each with its popup, unless they are owned.
    void grantRewards(LevelId level);

private:
    void offer(LevelButton& button);

    Kit& m_kit;
    Group& m_popupGroup;
    ScalingInfo m_infoScaling;
    std::function<void(LevelId)> m_onBought;
};

/// The music of a chapter's page.
std::string mapMusicOf(int chapter);

} // namespace vb
