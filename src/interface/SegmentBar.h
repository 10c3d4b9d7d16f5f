#pragma once

#include "platform/display/Group.h"

namespace vb {

/// Ten lamps in a row, by which a creature's statistic is compared with the best there is.
class SegmentBar : public Group {
public:
    /// The paths of its pictures.
    struct Look {
        const char* background;
        const char* lit;
        const char* unlit;
    };

    static constexpr Look kPopupLook{"graphics/shareds/bg_barxp.png", "graphics/shareds/sk_up_active2.png",
                                     "graphics/shareds/sk_up.png"};

    /// Every tenth that `ratio` has begun lights a lamp.
    SegmentBar(Display& display, double ratio, const Look& look = kPopupLook);
};

} // namespace vb
