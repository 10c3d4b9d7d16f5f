/*
 * Builds a creature's page: its profile, a grid of ability slots, the pair now equipped and a
 * panel on one ability. A tap on a slot leads to offer while it is locked and to equip afterwards.
 * A purchase runs from offer through addAbility and the slot's own unlocking back to equip, so a
 * bought ability is equipped at once. What counts as equipped is read from the creature's stored
 * data after each attempt, not remembered by the page.
 */
#include "ecran/book/PersoBook.h"

#include "ecran/book/Ability.h"
#include "ecran/book/AbilitySlot.h"
#include "ecran/book/CreatureProfile.h"
#include "interface/modal/ModalRapidAction.h"
#include "play/factory/ShotLook.h"

namespace vb {
namespace {

constexpr float kLeftPageShareOfGap = 0.4F;
constexpr float kHeaderHeight = 100;

constexpr Vector2D kEquippedAttackPlace{168, 228};
// One column to the right of the attack, which gives {276, 228}.
constexpr Vector2D kEquippedDefencePlace = kEquippedAttackPlace + Vector2D{108, 0};
constexpr Vector2D kAttackLabelPlace{166, 298};
constexpr Vector2D kDefenceLabelPlace{326, 298};
constexpr Vector2D kDefenceZonePlace{326, 404};

struct SlotPlace {
    AbilityKind kind;
    int number;
    Vector2D at;
};

/// From back to front: a price tag hangs over the slots above it and to its right.
constexpr SlotPlace kSlots[] = {
    {AbilityKind::Defence, 1, {326, 361}}, {AbilityKind::Attack, 2, {218, 361}}, {AbilityKind::Attack, 1, {114, 361}},
    {AbilityKind::Defence, 2, {326, 456}}, {AbilityKind::Attack, 4, {218, 456}}, {AbilityKind::Attack, 3, {114, 456}},
};

} // namespace

// m_equipped is created inside m_leftPage, so m_leftPage must stay declared before it.
PersoBook::PersoBook(Kit& kit, const ScalingInfo& scalingInfo, CreatureId creature)
    : BookPage(kit, scalingInfo), m_creature(creature),
      m_leftPage(addGroup({scalingInfo.gapX * kLeftPageShareOfGap, 0})), m_equipped(m_leftPage.addGroup())
{
    // Sets the foot of the layout on the foot of the screen; y is negative on a screen lower than
    // the layout.
    y = scalingInfo.scaledHeight - kLayoutHeight;
    add<CreatureProfile>(kit, scalingInfo, creature).x = scalingInfo.gapX / 2;
    // The slots come first, since updateSelectedAbilities marks those it finds in m_slots.
    addSlots();
    updateSelectedAbilities();
    showPanel(kit.data.vbDataController.VB_DATA(creature).currentAtk);
}

void PersoBook::addSlots()
{
    m_leftPage.addPictureAt(bookPicture("defenseZone.png"), kDefenceZonePlace);
    for (const auto& [name, at] : {std::pair{"label_attack", kAttackLabelPlace}, {"label_defence", kDefenceLabelPlace}})
        m_kit.core.newLImageRect(m_leftPage.addGroup(at), bookPicture(name));

    for (const SlotPlace& place : kSlots) {
        auto& slot = m_leftPage.add<AbilitySlot>(m_kit, AbilityId{m_creature, place.kind, place.number});
        slot.setPosition(place.at);
        // The lock is tested at the tap, not here, so the same button equips the slot once it has
        // been bought.
        makeButton(slot, [this, &slot] { slot.isLocked() ? offer(slot) : equip(slot); });
        m_slots.push_back(&slot);
    }
}

// The popup opens in the book's group: the sheet's own is shifted on screens that are not as high as its layout.
void PersoBook::offer(AbilitySlot& slot)
{
    const AbilityId ability = slot.skill();
    parent()->add<ModalRapidAction>(m_kit, m_scalingInfo,
                                    Offer{.item = ability,
                                          .cost = m_kit.data.vbDataController.bimbles().unlockCost(ability),
                                          .onBought = [this, &slot] { addAbility(slot); },
                                          .shot = shotLookOf(m_kit.core.spriteManager, ability)});
}

void PersoBook::addAbility(AbilitySlot& slot)
{
    // Leaves null behind, so that showPanel, reached later through equip, does not destroy the
    // same panel twice.
    std::exchange(m_abilityView, nullptr)->destroy();
    Bounds belowHeader = m_scalingInfo.screen();
    // The frame goes in the parent group, which the sheet's y does not shift, so y is added here:
    // with y at -40 the frame starts at 60. It holds back taps below the header until the padlock
    // has opened.
    belowHeader.yMin = y + kHeaderHeight;
    Rectangle& touchFrame = parent()->addHitArea(belowHeader);
    m_kit.core.touchInteraction.stopTouchEventPropagation(touchFrame);
    slot.unlock([this, &slot, &touchFrame] {
        equip(slot);
        touchFrame.removeSelf();
    });
}

void PersoBook::equip(AbilitySlot& slot)
{
    if (m_kit.data.vbDataController.equip(slot.skill())) {
        // The old slot rests before the new one is selected, so pressing the current slot again
        // still leaves it selected.
        if (AbilitySlot* before = std::exchange(m_currentBtn, &slot))
            before->rest();
        m_kit.audioManager.playSFX("sfx/unlock_ability2");
        slot.select();
    }
    // Shown even if the ability could not be equipped.
    showPanel(slot.skill());
    updateSelectedAbilities();
}

void PersoBook::showPanel(AbilityId ability)
{
    if (m_abilityView)
        m_abilityView->destroy();
    m_abilityView = &m_leftPage.add<Ability>(m_kit, m_scalingInfo, ability);
}

void PersoBook::updateSelectedAbilities()
{
    const VbData& creature = m_kit.data.vbDataController.VB_DATA(m_creature);
    for (AbilitySlot* slot : m_slots)
        slot->showEquipped(slot->skill() == creature.currentAtk || slot->skill() == creature.currentDef);

    // The pair is rebuilt from the stored data each time; these copies get no button here, unlike
    // the slots of the grid.
    m_equipped.removeChildren();
    m_equipped.add<AbilitySlot>(m_kit, creature.currentAtk).setPosition(kEquippedAttackPlace);
    m_equipped.add<AbilitySlot>(m_kit, creature.currentDef).setPosition(kEquippedDefencePlace);
}

} // namespace vb
