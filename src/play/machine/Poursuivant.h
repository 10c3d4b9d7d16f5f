#pragma once

#include "play/machine/ActionMachine.h"

namespace vb {

class Course;
class PersoPoursuite;

/// Chang, who runs at the left edge of the screen with his net. Nothing touches him.
class Poursuivant : public ActionMachine {
public:
    explicit Poursuivant(Course& course);

    /// Walks into view and waits.
    void enter();

    /// Brings his net down on the runner.
    void catchVb(PersoPoursuite& vb);

    void giveUp();

private:
    Vector2D onGround(float x) const { return {x, position().y}; }
};

} // namespace vb
