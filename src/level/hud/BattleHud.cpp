/*
 * Adds the defence button and the gadget row to the common HUD and passes their clicks to the
 * level through `Commands`. The level pushes the defence state in with `updateDefAbility`, while
 * the gadgets follow the purse by themselves: each change of synapses compares the balance with
 * every cost. A gadget that was paid for puts the whole row on cooldown.
 */
#include "level/hud/BattleHud.h"

#include "interface/Kit.h"

namespace vb {
namespace {

constexpr float kBottomMargin = 68;
constexpr float kDefenceX = 70;
constexpr float kDefenceLabelY = -52;
constexpr float kRightMargin = 66;
constexpr float kGadgetSpacing = 110;

} // namespace

BattleHud::BattleHud(Kit& kit, TutoMode mode, CounterColor counterColor, Commands commands)
    : Hud(kit, mode, counterColor), m_commands(std::move(commands)),
      m_defence(add<CooldownButton>(kit, AbilityId::attack(CreatureId::Crunch, 1)))
{
    m_defence.setPosition({kDefenceX, bottomRowY()});
    m_defence.onClickFunction = m_commands.useDefAbility;
    if (Image* label = kit.core.newLImageRect(m_defence, fmt::format("{}defence", sharedsDir)))
        label->y = kDefenceLabelY;
    // Hides the button: the ability it was built with is a filler until a selection brings the
    // real one.
    updateDefAbility(std::nullopt);

    for (const GadgetId gadget : kGadgets)
        addGadgetButton(gadget);
    kit.purse.synapseUpdate.bind(*this, [this](int) { synapseUpdate(); });
    // The binding only answers later changes, so the first state is set by hand. The gadget
    // buttons must exist by now, because each pointer is dereferenced.
    synapseUpdate();
}

void BattleHud::updateDefAbility(const std::optional<DefenceStatus>& defence)
{
    m_defence.isVisible = defence.has_value();
    if (!defence)
        return;
    m_defence.changeSkill(defence->ability);
    m_defence.startCooldown(defence->timeTotal, defence->timeLeft);
}

void BattleHud::activateGameButtons()
{
    for (GadgetButton* button : m_gadgets)
        button->activateTouch();
    m_defence.activateTouch();
}

void BattleHud::deactivateGameButtons()
{
    for (GadgetButton* button : m_gadgets)
        button->deactivateTouch();
    m_defence.deactivateTouch();
}

float BattleHud::bottomRowY() const
{
    return scaling_info().scaledHeight - kBottomMargin;
}

void BattleHud::addGadgetButton(GadgetId gadget)
{
    // The row is laid out from the right edge. With three gadgets, slot 0 lands at width - 66 -
    // 220 and slot 2 at width - 66.
    const auto fromRight = static_cast<float>(kGadgets.size() - 1 - slotOf(gadget));
    GadgetButton& button = add<GadgetButton>(kit(), gadget, describe(gadget).activation_cost);
    button.setPosition({scaling_info().scaledWidth - kRightMargin - kGadgetSpacing * fromRight, bottomRowY()});
    button.onClickFunction = [this, gadget] { onUseGadget(gadget); };
    m_gadgets[slotOf(gadget)] = &button;
}

const GadgetDescription& BattleHud::describe(GadgetId gadget) const
{
    return kit().data.dataAccessor.getItems().gadget(gadget);
}

void BattleHud::synapseUpdate()
{
    // The balance is read afresh from the purse; the number sent with the event is ignored. A
    // balance equal to the cost is enough.
    const int balance = kit().purse.balance();
    for (const GadgetId gadget : kGadgets)
        m_gadgets[slotOf(gadget)]->updateUsability(balance >= describe(gadget).activation_cost);
}

void BattleHud::onUseGadget(GadgetId gadget)
{
    // The order matters: `createGadget` pays, so it is asked only once the button is known to be
    // usable. A refused payment starts no cooldown.
    if (!gadgetButton(gadget).synapseUsable() || !m_commands.createGadget(gadget))
        return;
    // Every button waits for the duration of the gadget that was used, not for its own.
    for (GadgetButton* button : m_gadgets)
        button->startCooldown(describe(gadget).cooldown_duration * Scheduler::frame_per_tick);
}

} // namespace vb
