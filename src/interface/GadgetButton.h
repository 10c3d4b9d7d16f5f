#pragma once

#include "interface/CooldownButton.h"
#include "internal_data/GadgetId.h"

namespace vb {

/// A gadget's button, with its price on a tag. A gadget that the player does not own shows a padlock and never reacts.
class GadgetButton : public CooldownButton {
public:
    GadgetButton(Kit& kit, GadgetId gadget, int price);

    /// Grey with a red tag while the balance is short. It stays tappable: what a tap does then is for its owner to say.
    void updateUsability(bool synapseUsable);

    bool isUnlocked() const { return m_isUnlocked; }
    bool synapseUsable() const { return m_synapseUsable; }

private:
    bool m_isUnlocked;
    bool m_synapseUsable = true;
    DisplayObject& m_skill;
    DisplayObject& m_graySkill;
    DisplayObject& m_priceTag;
    DisplayObject& m_redPriceTag;
};

} // namespace vb
