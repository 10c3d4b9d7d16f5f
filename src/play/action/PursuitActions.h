#pragma once

#include "play/action/ClipAction.h"
#include "play/action/WaitAction.h"
#include "play/machine/PersoPoursuite.h"

namespace vb {

/// Runs on the spot until something else comes up.
class pRunAction : public ActionOf<ActionMachine> {
public:
    using ActionOf::ActionOf;

private:
    void onBegin() override;
};

/// Puts the runner back at once, and lets it reel for a moment.
class LooseGroundAction : public WaitAction<> {
public:
    LooseGroundAction(ActionMachine& runner, float x) : WaitAction(runner, kTicks), m_x(x) {}

private:
    static constexpr int kTicks = 3;

    void onBegin() override { m_machine.sprite().x = m_x; }

    const float m_x;
};

/// Hands the runner over to the pursuer as soon as its turn comes.
class VBbeingCatchAction : public ActionOf<PersoPoursuite> {
public:
    using ActionOf::ActionOf;

private:
    void onBegin() override;
};

class EnablePursuitPhysicAction : public WaitAction<PersoPoursuite> {
public:
    explicit EnablePursuitPhysicAction(PersoPoursuite& runner) : WaitAction(runner, 1) {}

private:
    void onBegin() override { m_machine.createPursuitPhysicBody(PersoPoursuite::kBodyOffsetY); }
};

/// The runner goes down.
class pDistressAction : public ClipAction<PhysicsBody> {
public:
    using ClipAction::ClipAction;

private:
    void onBegin() override;
};

/// Lets a lost level sink in before it ends.
class pReachLevelEndAction : public WaitAction<PersoPoursuite> {
public:
    explicit pReachLevelEndAction(PersoPoursuite& runner) : WaitAction(runner, kTicks) {}

private:
    static constexpr int kTicks = 15;

    void onTerminate() override;
};

/// The pursuer lifts his catch, and the level is lost a second later.
class CatchVBAction : public ActionOf<ActionMachine> {
public:
    CatchVBAction(ActionMachine& pursuer, PersoPoursuite& vb) : ActionOf(pursuer), m_vb(vb) {}

private:
    void onBegin() override;

    PersoPoursuite& m_vb;
};

/// The pursuer falls flat and is left behind.
class ChangLoseAction : public ActionOf<ActionMachine> {
public:
    ChangLoseAction(ActionMachine& pursuer, Vector2D target) : ActionOf(pursuer), m_target(target) {}

private:
    void onBegin() override;
    void tick() override;

    const Vector2D m_target;
};

/// A pursuit robot's end: harmless at once, and gone when the clip is over.
class VtpDieAction : public ClipAction<PhysicsBody> {
public:
    VtpDieAction(PhysicsBody& robot, std::string_view clip) : ClipAction(robot), m_deathClip(clip) {}

private:
    void onBegin() override;
    void onTerminate() override { m_machine.remove(); }

    const std::string m_deathClip;
};

} // namespace vb
