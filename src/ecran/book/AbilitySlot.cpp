/*
 * Stacks the pictures of one ability and switches between them as it is unlocked, equipped or
 * selected. The constructor asks the player's data whether the ability is owned, and adds the
 * neutral picture, padlock and price only if it is not. The price tag's handle then serves as the
 * locked state that showEquipped reads.
 */
#include "ecran/book/AbilitySlot.h"

#include "ecran/book/BookPage.h"
#include "interface/Pictures.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr Vector2D kDefencePlace{0, 3};
constexpr float kFrameX = -1;

constexpr Vector2D kPricePlace{32, -28};
constexpr float kTagScale = 0.4F;
constexpr TextStyle kPriceStyle{kAcmeVB, 20, kBookInk};
constexpr float kPriceTilt = -20;
// Measured from the price group, not the slot: the synapse lands at {32 - 60, -28 + 52} = {-28,
// 24} in the slot.
constexpr Vector2D kSynapseFromPrice{-60, 52};

Image& addPicture(Group& slot, AbilityId ability, const std::string& path)
{
    return slot.addPictureAt(path, ability.isAttack() ? Vector2D{} : kDefencePlace);
}

} // namespace

AbilitySlot::AbilitySlot(Kit& kit, AbilityId skill)
    : Group(kit.platform.display), m_kit(kit), m_skill(skill), m_icone(addPicture(*this, skill, skillIcon(skill))),
      m_sepia(addPicture(*this, skill, fmt::format("{}skills/sepia/{}.png", sharedsDir, skill.key())))
{
    const bool isOwned = kit.data.dataAccessor.getAbility(skill).has_value();
    // An owned ability starts in colour; showEquipped then decides between colour and sepia.
    m_icone.isVisible = isOwned;
    m_sepia.isVisible = false;
    if (!isOwned)
        m_neutral = addPicture(*this, skill, bookPicture(fmt::format("{}.png", skill.type())));
    m_anim = &add<Sprite>(kit.core.spriteManager, "fx_selectAbility", isOwned ? frameClip("still") : "locked_still");
    m_anim->x = kFrameX;
    if (!isOwned) {
        m_lock = add<Sprite>(kit.core.spriteManager, "fx_lock", "still");
        addPrice();
    }
}

void AbilitySlot::showEquipped(bool isEquipped)
{
    m_icone.isVisible = !isLocked() && isEquipped;
    m_sepia.isVisible = !isLocked() && !isEquipped;
}

void AbilitySlot::select()
{
    m_anim->play(frameClip("select"), {.next = frameClip("loop")});
}

void AbilitySlot::rest()
{
    m_anim->play(frameClip("still"));
}

// Call it only on a slot built locked, since the handles used here are filled in no other case.
// Neither ability picture is shown here and the frame keeps its locked clip: showEquipped and then
// select or rest bring the slot up to date.
void AbilitySlot::unlock(std::function<void()> onOpened)
{
    m_price->removeSelf();
    m_neutral->removeSelf();
    m_kit.audioManager.playSFX("sfx/lock_open");
    m_lock->play("unlock", {.onComplete = [this, onOpened = std::move(onOpened)] {
                     m_lock->removeSelf();
                     onOpened();
                 }});
}

void AbilitySlot::addPrice()
{
    const int cost = m_kit.data.vbDataController.bimbles().unlockCost(m_skill);
    m_price = addGroup(kPricePlace);
    m_price->addPictureAt("graphics/modal_stuff/p1_etiquette.png", {}, kTagScale);
    m_price->addText(std::to_string(cost), kPriceStyle).rotation = kPriceTilt;
    m_price->addPictureAt("graphics/level_select/need_synapse.png", kSynapseFromPrice);
}

// The clip depends on the ability's type; the locked frame has one clip for all types and does not
// come through here.
std::string AbilitySlot::frameClip(std::string_view motion) const
{
    return fmt::format("unlocked_{}_{}", m_skill.type(), motion);
}

} // namespace vb
