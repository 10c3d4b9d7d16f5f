#pragma once

#include "platform/Geometry.h"

namespace vb {

/// How a layout made for one size fits the screen. All but `scaling` is in the layout's own units.
struct ScalingInfo {
    float scaling = 1;
    float gapX = 0; ///< The room left over; none is reported when the scaling is a whole number.
    float gapY = 0;
    float scaledWidth = 0;
    float scaledHeight = 0;

    /// What to add to a position to hold it at the right and bottom edges, or to keep it centred.
    Vector2D gap() const { return {gapX, gapY}; }
    Vector2D halfGap() const { return gap() / 2; }

    /// The whole screen.
    Bounds screen() const { return {0, 0, scaledWidth, scaledHeight}; }

    /// Texts are a little larger on small screens: their size is a base less a multiple of this.
    float cappedScaling() const { return std::min(scaling, 1.0F); }
    float textSize(float base, float multiple = 8) const { return base - multiple * cappedScaling(); }
};

ScalingInfo set_resize_info(Size content, Size design);

} // namespace vb
