#pragma once

#include "platform/display/Group.h"

namespace vb {

class ChapterManager;
class LevelButton;
struct Kit;
struct ScalingInfo;

/// One chapter of the map: its path, the buttons of its levels along it, and the arrows to its neighbours.
class ChapterPage : public Group {
public:
    ChapterPage(Kit& kit, ChapterManager& manager, const ScalingInfo& scalingInfo, int chapter);

    /// The picture behind the page, of which its path is a part.
    static std::string backdropOf(int chapter);

    /// After a purchase, puts on sale the levels that it has opened the way to.
    void updateData();

    /// False when the save could not be read as the page was built (its levels then show locked) or since refreshed
    /// (they show what they did).
    bool showsTheSave() const { return m_showsTheSave; }

private:
    void addArrow(const std::string& picture, Vector2D at, EventDispatcher<>& event);
    void checkAllGears();

    Kit& m_kit;
    int m_chapter;
    bool m_showsTheSave = false;
    std::vector<LevelButton*> m_buttons; ///< In level order.
};

} // namespace vb
