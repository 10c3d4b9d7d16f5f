#pragma once

#include "play/machine/Attackable.h"

namespace vb {

class Course;

/// The way up of a jump, in play units and seconds.
struct Leap {
    double initial = 0; ///< The launch speed.
    double boost = 0;   ///< Speed added on each tick.
    double hauteur = 0; ///< The height at which the push ends.
};

/// What the runner and the robots of a pursuit share: they stand on its floor, under its gravity, and may jump.
class PursuitFigure : public Attackable {
public:
    PursuitFigure(Course& course, const FactoryEntry& kind, float x, Faction faction);

    bool jumpEnCours = false;

    Course& course() const { return m_course; }

    /// Of its feet above the ground.
    float altitude() const;

    /// Its upward speed; a figure without a body has none.
    double climb() const;
    void setClimb(double speed);

protected:
    /// Rises, then falls.
    void leap(const Leap& leap);

private:
    Course& m_course;
};

} // namespace vb
