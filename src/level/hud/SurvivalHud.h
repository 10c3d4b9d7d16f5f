#pragma once

#include "level/hud/BattleHud.h"

namespace vb {

/// The HUD of survival: that of a fight, with the countdown and a bar of what has been eaten.
class SurvivalHud : public BattleHud {
public:
    /// `linked` has to eat `nbrItem` items.
    SurvivalHud(Kit& kit, CounterColor counterColor, Commands commands, CreatureId linked, int nbrItem);

    void updateBar(int itemsEaten);

    /// The alarm rings the first time that little is left.
    void updateTextChrono(int seconds);

private:
    DisplayObject& buildSurvieBar(CreatureId linked);
    void ringAlarm();
    void shake(int swingsLeft);

    int m_nbrItem;
    float m_emptyFillX = 0; ///< Where the fill stands with nothing eaten, and how far it goes when all is.
    float m_fillTravel = 0;
    DisplayObject& m_fill;
    Group& m_clockGroup;
    Text& m_clockText;
    bool m_timeWarning = false;
};

} // namespace vb
