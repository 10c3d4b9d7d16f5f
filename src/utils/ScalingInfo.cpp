/*
 * Fits a design to the screen by the smaller of the two ratios, so that all of it shows.
 */
#include "utils/ScalingInfo.h"

namespace vb {

ScalingInfo set_resize_info(Size content, Size design)
{
    const float scaling = std::min(content.width / design.width, content.height / design.height);
    ScalingInfo info{
        .scaling = scaling, .scaledWidth = content.width / scaling, .scaledHeight = content.height / scaling};
    // Content of 720 by 480 and a design of 480 by 300 give a scaling of 1.5, a scaled height of
    // 320 and a `gapY` of 20.
    if (scaling != std::floor(scaling)) {
        info.gapX = std::abs(info.scaledWidth - design.width);
        info.gapY = std::abs(info.scaledHeight - design.height);
    }
    return info;
}

} // namespace vb
