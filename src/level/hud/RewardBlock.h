#pragma once

#include "level/hud/Reward.h"
#include "platform/display/Group.h"

namespace vb {

class ProgressBar;
class Sprite;

/// One creature's column of the end-of-level popup: itself, its experience and its attack's mastery.
class RewardBlock : public Group {
public:
    RewardBlock(Kit& kit, const Reward::Share& share);

    /// The creature cheers and its bars move, unless it is down.
    void celebrate();

private:
    void layDown(CreatureId creature);

    bool m_alive;
    Sprite& m_sprite;
    ProgressBar& m_xpBar;
    ProgressBar& m_masteryBar;
};

} // namespace vb
