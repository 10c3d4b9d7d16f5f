#pragma once

#include "interface/modal/Popup.h"

namespace vb {

/// Celebrates a finished chapter. All but the last show the way to the next, and earn an achievement.
class ChapterCompletePopup : public Popup {
public:
    ChapterCompletePopup(Kit& kit, const ScalingInfo& scaling_info, int chapter);

private:
    /// The land left behind and the land ahead; returns the picture that carries the caption.
    const Image& addJourney(int chapter);
};

} // namespace vb
