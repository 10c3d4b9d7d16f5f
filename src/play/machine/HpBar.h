#pragma once

#include "platform/display/Group.h"

#include <array>

namespace vb {

/// The life bar over a fighter's head, which empties and turns from green through yellow to red.
class HpBar : public Group {
public:
    explicit HpBar(Display& display);

    /// From 0, at which the bar is hidden, to 1.
    void setRatio(double ratio);

private:
    std::array<Image*, 3> m_fills;
};

} // namespace vb
