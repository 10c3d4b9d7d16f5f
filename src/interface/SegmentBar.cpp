/*
 * Lays a background and a row of lamps over it, lit from the left up to the given ratio.
 */
#include "interface/SegmentBar.h"

namespace vb {
namespace {

constexpr int kSegments = 10;
constexpr float kFirstSegmentX = -60;
constexpr float kSegmentStep = 13.2F;

} // namespace

SegmentBar::SegmentBar(Display& display, double ratio, const Look& look) : Group(display)
{
    addPictureAt(look.background, {});
    for (int i = 0; i < kSegments; ++i) {
        // A ratio of 0.35 lights lamps 0 to 3, as 0.3 is below it; 0 lights none.
        const bool isLit = static_cast<double>(i) / kSegments < ratio;
        const Vector2D place{kFirstSegmentX + kSegmentStep * static_cast<float>(i), 0};
        addPictureAt(isLit ? look.lit : look.unlit, place);
    }
}

} // namespace vb
