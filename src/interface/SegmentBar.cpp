#include "interface/SegmentBar.h"

#include "interface/Pictures.h"

namespace vb {
namespace {

constexpr Placed kBackground{"bg_barxp.png", {143, 32}};
constexpr int kSegments = 10;
constexpr Size kSegmentSize{13, 19};
constexpr float kFirstSegmentX = -60;
constexpr float kSegmentStep = 13.2F;

} // namespace

SegmentBar::SegmentBar(Display& display, double ratio) : Group(display)
{
    addSharedImage(*this, kBackground);
    for (int i = 0; i < kSegments; ++i) {
        const bool isLit = static_cast<double>(i) / kSegments < ratio;
        const Vector2D place{kFirstSegmentX + kSegmentStep * static_cast<float>(i), 0};
        addSharedImage(*this, {isLit ? "sk_up_active2.png" : "sk_up.png", kSegmentSize, place});
    }
}

} // namespace vb
