#include "interface/SegmentBar.h"

namespace vb {
namespace {

constexpr Size kBackgroundSize{143, 32};
constexpr int kSegments = 10;
constexpr Size kSegmentSize{13, 19};
constexpr float kFirstSegmentX = -60;
constexpr float kSegmentStep = 13.2F;

} // namespace

SegmentBar::SegmentBar(Display& display, double ratio, const Look& look) : Group(display)
{
    addImage(look.background, kBackgroundSize);
    for (int i = 0; i < kSegments; ++i) {
        const bool isLit = static_cast<double>(i) / kSegments < ratio;
        const Vector2D place{kFirstSegmentX + kSegmentStep * static_cast<float>(i), 0};
        addImage(isLit ? look.lit : look.unlit, kSegmentSize, place);
    }
}

} // namespace vb
