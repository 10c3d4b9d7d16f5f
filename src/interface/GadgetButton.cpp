/*
 * Gives a gadget's button its look from two facts: whether the gadget is owned, read once at
 * construction, and whether the balance covers its price. Both icons and both tags are built up
 * front, and `updateUsability` only switches which of them show. Just an owned gadget calls
 * `listen`, so a locked one has no tap behaviour at all.
 */
#include "interface/GadgetButton.h"

#include "interface/Kit.h"
#include "interface/Pictures.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr Vector2D kTagPlace{-12, 35};
constexpr Vector2D kPricePlace{-20, 35};
constexpr float kPriceSize = 24;
constexpr Color kPriceBrown{167, 114, 49};
constexpr Placed kSynapseIcon{"iconNeurones.png", {25, 35}};
constexpr Vector2D kLockPlace{5, 5};
constexpr float kLockScale = 0.8F;

Group& addHiddenTag(Group& button, std::string_view picture, int price, Color ink)
{
    Group& tag = button.addGroup();
    addSharedImage(tag, {picture, kTagPlace});
    tag.addText(std::to_string(price), {kAcmeVB, kPriceSize, ink}, kPricePlace);
    addSharedImage(tag, kSynapseIcon);
    // Hidden until `updateUsability` picks one of the two tags; a locked gadget keeps both hidden.
    tag.isVisible = false;
    return tag;
}

void addPadlock(Group& button, SpriteManager& sprites)
{
    Sprite& lock = button.add<Sprite>(sprites, "fx_lock", "still");
    lock.stop();
    lock.setPosition(kLockPlace);
    lock.setScale(kLockScale);
}

} // namespace

GadgetButton::GadgetButton(Kit& kit, GadgetId gadget, int price)
    : CooldownButton(kit, "skill"), m_isUnlocked(kit.data.dataAccessor.hasGadget(gadget)),
      m_skill(background().addPictureAt(gadgetIcon(gadget), {})),
      m_graySkill(background().addPictureAt(gadgetIcon(gadget, "_lock"), {})),
      m_priceTag(addHiddenTag(*this, "gadgets/gadget_pricetag.png", price, kPriceBrown)),
      m_redPriceTag(addHiddenTag(*this, "gadgets/gadget_redpricetag.png", price, kWhite))
{
    if (m_isUnlocked)
        listen();
    else
        addPadlock(*this, kit.core.spriteManager);
    updateUsability(true);
}

void GadgetButton::updateUsability(bool synapseUsable)
{
    // Stored before the check for a lock, so `synapseUsable` gives the latest answer for a locked
    // gadget too.
    m_synapseUsable = synapseUsable;
    if (!m_isUnlocked)
        return;
    m_skill.isVisible = m_priceTag.isVisible = synapseUsable;
    m_graySkill.isVisible = m_redPriceTag.isVisible = !synapseUsable;
}

} // namespace vb
