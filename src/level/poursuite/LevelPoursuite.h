#pragma once

#include "level/Level.h"
#include "level/LevelDescription.h"
#include "level/poursuite/Background.h"
#include "play/Course.h"
#include "play/machine/PersoPoursuite.h"
#include "play/machine/Poursuivant.h"

namespace vb {

/// A pursuit: one creature runs from Chang past a row of robots, until he gives up or nets it.
class LevelPoursuite : public Level, public Course {
public:
    using Description = PursuitDescription;

    /// How the chase stands. It never goes back, so a level ends once.
    enum class Chase { On, Escaped, BeingCaught, Netted };

    LevelPoursuite(Kit& kit, Group& view, LevelId id, Description description);

    void afterTrans() override;

    const Description& description() const { return m_description; }
    Chase chase() const { return m_chase; }
    bool isCaught() const { return m_chase >= Chase::BeingCaught; }
    Hud& hud() { return m_hud; }
    poursuite::Background& landscape() { return m_landscape; }

    /// The distance run.
    double distance() const { return m_distance; }

    Playfield& field() override { return Level::field(); }
    const GameConfig& config() const override;
    float skyline() const override;
    PersoPoursuite& vbCourant() const override { return *m_vbCourant; }
    Poursuivant& chang() const { return *m_chang; }

    /// Puts the runner and the pursuer into play, out of sight.
    void spawnCast();

    /// They have entered: the chase begins.
    void nextPart();

    void reachLevelEnd() override;

private:
    std::unique_ptr<LevelState> makeState(StateId state) override;
    void onPauseEvent() override;
    void onResumeEvent() override;

    FunctionList& onScroll() override { return m_landscape.onScroll; }
    void pursuerCatchVb() override;
    void freezeChase() override;

    void letTheRunnerShow();
    void avance(float distance);
    void spawnNext();
    void showDueTutorial();
    void escape();
    void win();
    int gears() const;

    const Description m_description;
    poursuite::Background& m_landscape;
    Hud& m_hud;
    Handle<PersoPoursuite> m_vbCourant;
    Handle<Poursuivant> m_chang;
    Chase m_chase = Chase::On;
    double m_distance = 0;
    double m_nextE;          ///< The distance at which the next robot comes, or Chang gives up.
    std::size_t m_rendu = 0; ///< Robots spawned.
    std::size_t m_pagesSeen = 0;
    bool m_isPopupOpen = false;
    RewardClaim* m_reward = nullptr;
};

} // namespace vb
