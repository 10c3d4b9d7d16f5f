#pragma once

#include "play/machine/Personnage.h"

namespace vb {

struct RobotEntry;

/// A robot of a wave: it picks its own targets, and changes its mind after some shots, some time, or a spell of idling.
class VaskTracker : public Personnage {
public:
    VaskTracker(Arena& arena, const RobotEntry& entry, const VtData& data, Vector2D at);

    const VtData& data() const { return m_data; }

    /// Hurries to that point, where it takes up the fight.
    void enter(Vector2D arrival);

    void tryMove(Personnage& other) override;
    void determineNewTarget() override;
    void createProjectile(Personnage& other) override;
    void comeToSenses() override;

    const ShotEntry& shot() const override;
    std::string atkBeginClip(const Personnage&) const override { return std::string(animList().atk_begin); }
    std::string atkEndClip() const override { return std::string(animList().atk_end); }
    std::string atkSound() const override { return "sfx/vt_laser"; }

protected:
    void tick() override;
    void onDeath() override;

private:
    void resetTimeTillChange();
    void changeTarget();

    const RobotEntry& m_entry;
    const VtData m_data;
    int m_nbrAttacks = 0;
    int m_tickLeftToChange = 0;
    int m_idleTicks = 0;
};

} // namespace vb
