#pragma once

#include "play/factory/PursuitRobot.h"
#include "play/machine/Blinker.h"
#include "play/machine/PursuitFigure.h"

namespace vb {

/// A robot in the runner's way, which the landscape carries to the left. The plain one only stands there.
class VaskTrackerPoursuite : public PursuitFigure {
public:
    /// Beyond the right edge of any screen.
    static constexpr float kSpawnX = 1450;

    /// Puts a robot of that kind into play.
    static VaskTrackerPoursuite& spawn(Course& course, PursuitRobot kind, const PursuitParams& pParams);

    VaskTrackerPoursuite(Course& course, PursuitRobot kind, const PursuitParams& pParams);

    const PursuitParams& pParams() const { return m_pParams; }

    /// It is stomped.
    void squash();

    void pause() override;
    void resume() override;

protected:
    /// Whether it may go about its own business.
    bool isActive() const { return m_tickActif && isAlive(); }

    virtual void avance(float distance);

private:
    const PursuitParams m_pParams;
    bool m_tickActif = true;
};

/// Jumps on the spot, again and again.
class VaskTrackerPoursuite_Jumper : public VaskTrackerPoursuite {
public:
    using VaskTrackerPoursuite::VaskTrackerPoursuite;

    /// Spent on the ground since it landed.
    int ticksRested() const { return m_tickCounter; }

private:
    void tick() override;

    int m_tickCounter = 0;
};

/// Paces to and fro, until it is past the runner.
class VaskTrackerPoursuite_Runner : public VaskTrackerPoursuite {
public:
    VaskTrackerPoursuite_Runner(Course& course, PursuitRobot kind, const PursuitParams& pParams);

    /// The right end of its beat.
    float originX() const { return m_originX; }

private:
    void avance(float distance) override;
    void patrol();

    float m_originX = kSpawnX;
};

/// Blinks faster and faster, then bursts into three fragments that fly at the runner.
class VaskTrackerPoursuite_Explosif : public VaskTrackerPoursuite {
public:
    static constexpr float kFragmentAltitude = 40;

    using VaskTrackerPoursuite::VaskTrackerPoursuite;

    /// How much each fragment rises for every unit that it flies.
    std::array<float, 3> fragmentSlopes() const;

private:
    void tick() override;
    void explode();

    Blinker m_blinker;
    bool m_exploded = false;
};

} // namespace vb
