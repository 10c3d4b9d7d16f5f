#pragma once

#include "interface/Transition.h"
#include "level/LevelReport.h"
#include "level/Partie.h"
#include "level/hud/Reward.h"
#include "play/Playfield.h"

namespace vb {

struct LevelDescription;

enum class Verdict { Undecided, Won, Lost };

/// What the three modes share: the layers, the machines, the match, the ways out and the one verdict.
/// A level begins when it is made, before its scene slides in, and ends in the loading scene through which it is left.
class Level : public Owner {
public:
    /// Starts play, once the scene is in view.
    virtual void afterTrans();

    LevelId id() const { return m_id; }
    StateId state() const { return m_partie.state(); }
    Verdict verdict() const { return m_verdict; }
    const MachineManager& machines() const { return m_field.machines; }

    /// The screen in play units, and where a point in those units is on it, and back.
    Size screenSize() const;
    Vector2D toScreen(Vector2D point) const { return point * m_field.gameLayer.xScale; }
    Vector2D fromScreen(Vector2D point) const { return point / m_field.gameLayer.xScale; }

    Playfield& field() { return m_field; }
    Kit& kit() const { return m_kit; }

    /// As quitting from the pause popup does.
    void leaveForTheMap() { quitTo(SceneId::LevelSelect); }

protected:
    Level(Kit& kit, Group& view, LevelId id, LevelType type, const LevelDescription& description);

    /// Nothing for a state in which nothing happens.
    virtual std::unique_ptr<LevelState> makeState(StateId state) = 0;
    void setState(StateId state) { m_partie.setState(state); }

    /// A popup opens or closes.
    virtual void onPauseEvent();
    virtual void onResumeEvent();

    /// Loads these sheets and sounds, with those of the HUD, and lets all others go. It stops the music.
    void preloadAssets(const std::vector<std::string>& sheets, std::vector<std::string> sounds);

    /// The first verdict stands: each of these does nothing, and says so, when there has been one.
    /// A win is stored whole, with a number of synapses that is drawn here, and reported once it is. The claim lives
    /// as long as the level, and the level is not left before the save has answered it.
    RewardClaim* completeCurrentLevel(Victory victory);
    bool failCurrentLevel();

    /// Unscaled, over the field.
    Group& hudLayer() { return m_hudLayer; }
    LevelReport& report() { return m_report; }

private:
    void noteChapterEnd();
    void onRestartEvent();
    void quitTo(SceneId scene);
    void leave(SceneId next, bool withHint);
    void terminate();

    const LevelId m_id;
    const LevelType m_type;
    const int m_synapseMin;
    const int m_synapseMax;
    Kit& m_kit;
    Playfield m_field;
    Group& m_hudLayer;
    Partie m_partie;
    LevelReport m_report;
    Verdict m_verdict = Verdict::Undecided;
    std::unique_ptr<RewardClaim> m_claim;
};

} // namespace vb
