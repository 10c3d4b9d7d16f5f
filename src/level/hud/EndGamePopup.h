#pragma once

#include "interface/CountUp.h"
#include "interface/modal/Popup.h"
#include "level/hud/Reward.h"

namespace vb {

class RewardBlock;

/// Plays back the reward of a won level, which the save already holds: experience, then synapses, then gears.
/// Play goes on beneath it. Its close button raises `onQuitEvent`, and it goes with the scene.
class EndGamePopup : public Popup {
public:
    EndGamePopup(Kit& kit, const ScalingInfo& scaling_info, Reward reward);

private:
    void addBlocks();
    void addScore();

    void affVaskXP();
    void afftotalSynapse();
    void affGears();
    void stampGears();
    void displayAll();
    void onBtnContinue();

    void celebrate();
    void announceSynapses();
    void revealGears();

    Reward m_reward;
    std::vector<RewardBlock*> m_blocks;
    Text* m_xpText = nullptr;
    Group* m_synapseGroup = nullptr;
    Text* m_synapseText = nullptr;
    DisplayObject* m_gear = nullptr;
    DisplayObject* m_gearText = nullptr;
    CountUp m_xpCount;
    CountUp m_synapseCount;
    Ticket m_nextStep;
    bool m_gaveSynapses = false;
};

} // namespace vb
