#pragma once

#include "platform/Physics.h"

namespace vb {

/// Where things stand on the field of a battle or a survival, on a screen of a given size in play units.
class FieldLayout {
public:
    struct Entry {
        Vector2D start; ///< Out of sight.
        Vector2D arrival;
    };

    static constexpr int kRows = 7;
    static constexpr int kColumns = 11;

    explicit FieldLayout(Size screen) : m_screen(screen) {}

    /// Of the creature of that rank, from 0, in a team of that size.
    Entry creatureEntry(std::size_t rank, std::size_t teamSize) const;

    /// By a wave's position, from 1.
    Entry robotEntry(int position) const;

    /// Both count from 1.
    Vector2D foodSpot(int column, int row) const;

    /// The height at which the creatures line up to celebrate, so that what they show beneath them clears the HUD's
    /// bottom row even on a short screen.
    float celebrationY() const;

    /// The nearest point to which a creature may be sent.
    Vector2D keepInside(Vector2D point) const;

    BodyDescription walls() const;

private:
    float rowY(int row) const;

    Size m_screen;
};

} // namespace vb
