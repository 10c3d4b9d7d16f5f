#pragma once

#include "play/machine/NudgedGroup.h"

#include <array>

namespace vb {

/// The life bar over a fighter's head, which empties and turns from green through yellow to red.
class HpBar : public NudgedGroup {
public:
    explicit HpBar(Display& display);

    /// From 0, at which the bar is hidden, to 1.
    void setRatio(double ratio);

    /// Its rim in its owner's colour, which says whose it is wherever it stands.
    void showOwner(Color colour);

    /// The frame and its shadow: the fills that slide out of it are masked.
    Bounds localBounds() const override;

private:
    std::array<Image*, 3> m_fills;
    Image* m_shadow;
    Image* m_front;
};

} // namespace vb
