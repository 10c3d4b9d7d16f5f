#pragma once

#include "ecran/book/BookPage.h"

namespace vb {

class Ability;
class AbilitySlot;

/// A creature's sheet, on which the player chooses its attack and its defence, and buys others.
class PersoBook : public BookPage {
public:
    PersoBook(Kit& kit, const ScalingInfo& scalingInfo, CreatureId creature);

private:
    void addSlots();
    void offer(AbilitySlot& slot);
    void addAbility(AbilitySlot& slot);
    void equip(AbilitySlot& slot);
    void showPanel(AbilityId ability);
    void updateSelectedAbilities();

    CreatureId m_creature;
    Group& m_leftPage;
    Group& m_equipped;
    std::vector<AbilitySlot*> m_slots;
    AbilitySlot* m_currentBtn = nullptr; ///< The slot pressed last, whose frame glints.
    Ability* m_abilityView = nullptr;    ///< None while a bought slot's padlock opens.
};

} // namespace vb
