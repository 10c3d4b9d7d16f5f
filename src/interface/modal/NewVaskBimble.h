#pragma once

#include "interface/modal/UnlockPopup.h"

namespace vb {

class Performer;

/// Presents a creature that has just joined the team: its statistics, and now and then one of its moves.
class NewVaskBimble : public UnlockPopup {
public:
    NewVaskBimble(Kit& kit, const ScalingInfo& scaling_info, CreatureId creature, std::string oldMusic);

private:
    void addStatistics();
    void bookMove(int ticks);
    void startAnims();

    CreatureId m_creature;
    Performer& m_performer;
};

} // namespace vb
