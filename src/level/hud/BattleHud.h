#pragma once

#include "interface/GadgetButton.h"
#include "level/hud/Hud.h"

namespace vb {

struct GadgetDescription;

/// The selected creature's defence and its cooldown, in ticks.
struct DefenceStatus {
    AbilityId ability;
    double timeTotal = 0;
    double timeLeft = 0; ///< 0 when it is ready.
};

/// The HUD of a fight: it adds the selected creature's defence button and the three gadgets.
class BattleHud : public Hud {
public:
    /// What the buttons ask of the level.
    struct Commands {
        std::function<void()> useDefAbility;
        /// Pays for the gadget and sets it off; false when the payment was refused.
        std::function<bool(GadgetId)> createGadget;
    };

    BattleHud(Kit& kit, CounterColor counterColor, Commands commands)
        : BattleHud(kit, TutoMode::Bataille, counterColor, std::move(commands))
    {
    }

    /// To be called when the selection changes and when a cooldown starts. With nobody selected the button hides.
    void updateDefAbility(const std::optional<DefenceStatus>& defence);

    void activateGameButtons();
    void deactivateGameButtons();

    const CooldownButton& defenceButton() const { return m_defence; }
    const GadgetButton& gadgetButton(GadgetId gadget) const { return *m_gadgets[slotOf(gadget)]; }

protected:
    BattleHud(Kit& kit, TutoMode mode, CounterColor counterColor, Commands commands);

    /// The height of the bottom row's middle.
    float bottomRowY() const;

private:
    void addGadgetButton(GadgetId gadget);
    const GadgetDescription& describe(GadgetId gadget) const;
    void synapseUpdate();
    void onUseGadget(GadgetId gadget);

    Commands m_commands;
    CooldownButton& m_defence;
    std::array<GadgetButton*, kGadgets.size()> m_gadgets{};
};

} // namespace vb
