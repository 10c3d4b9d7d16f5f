#pragma once

#include "play/action/AnimationAction.h"
#include "play/machine/PursuitFigure.h"

namespace vb {

/// Pushes a figure upwards until it is high enough. Completing it sooner makes a lower jump.
class RiseAction : public ActionOf<PursuitFigure> {
protected:
    RiseAction(PursuitFigure& figure, const Leap& leap, std::string sound)
        : ActionOf(figure), m_leap(leap), m_sound(std::move(sound))
    {
    }

private:
    void onBegin() override;
    void tick() override;

    const Leap m_leap;
    const std::string m_sound;
};

class pJumpAction : public RiseAction {
public:
    pJumpAction(PursuitFigure& figure, const Leap& leap) : RiseAction(figure, leap, "sfx/pursuit_jump") {}
};

/// The bounce off a stomped robot, which no touch cuts short.
class pRebondAction : public RiseAction {
public:
    explicit pRebondAction(PursuitFigure& figure);
};

/// Lasts until the landing, and keeps the fall slow enough to be aimed.
class pJumpDownAction : public ActionOf<PursuitFigure> {
public:
    using ActionOf::ActionOf;

private:
    void tick() override;
};

/// The crouch alone.
class pJumpStartAction : public AnimationAction {
public:
    explicit pJumpStartAction(ActionMachine& machine) : AnimationAction(machine, machine.animList().jump_start) {}
};

} // namespace vb
