#pragma once

#include <algorithm>

namespace vb {

/// How something that stands in the way of what the player must see fades while it does, and comes back after: the
/// synapse counter over a high jump. One step a frame, so nothing blinks.
struct FadeInTheWay {
    float faintest;
    float stepPerFrame;

    float next(float alpha, bool inTheWay) const
    {
        return inTheWay ? std::max(faintest, alpha - stepPerFrame) : std::min(1.0F, alpha + stepPerFrame);
    }
};

} // namespace vb
