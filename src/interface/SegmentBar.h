#pragma once

#include "platform/display/Group.h"

namespace vb {

/// Ten lamps in a row, by which a creature's statistic is compared with the best there is.
class SegmentBar : public Group {
public:
    /// Every tenth that `ratio` has begun lights a lamp.
    SegmentBar(Display& display, double ratio);
};

} // namespace vb
