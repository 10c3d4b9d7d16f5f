#include "interface/modal/ModalRapidAction.h"

#include "interface/Kit.h"

namespace vb {
namespace {

constexpr Placed kShopPanel{"popupBG.png", {450, 410}};
constexpr float kShopShift = -50; ///< From where the other popups have their panel.
constexpr Placed kShop{"btnShop.png", {490, 175}};
constexpr Vector2D kTagPlace{770, 215};
constexpr float kPriceSize = 40;
constexpr float kPriceTilt = -20;
constexpr Color kPriceBrown{166, 114, 48};
constexpr TextColumn kText{{240, 400}, 500};
constexpr float kTextSize = 40;

// The words keep to the right of what the creature casts at arm's length, and above its feet, so that its tallest
// moves stay on the paper. The description sits low, over the buttons, so that the shots fly to the icon through the
// lane between it and the title.
constexpr TextColumn kHeading{{372, 305}, 380};
constexpr float kHeadingSize = 45;
constexpr TextColumn kTitle{{372, 350}, 380};
constexpr float kTitleSize = 35;
constexpr TextColumn kDescription{{462, 482}, 300};
constexpr float kDescriptionSize = 32;
constexpr float kBigIconScale = 1.5F;
constexpr Vector2D kBigIconPlace{784, 385};
constexpr Vector2D kCreaturePlace{225, 525};
constexpr float kPaperLeft = 70;
/// What the creature casts where it stands stays on the paper and to the left of the words.
constexpr AbilityPreview::Room kShotRoom{kPaperLeft - kCreaturePlace.x, kHeading.at.x - kCreaturePlace.x};
constexpr Vector2D kShotTarget{780, 390};

} // namespace

ModalRapidAction::ModalRapidAction(Kit& kit, const ScalingInfo& scaling_info, Offer offer)
    : Popup(kit, scaling_info, Hold::Touches), m_offer(std::move(offer))
{
    addPicture(kShopPanel);
    if (kit.purse.covers(m_offer.cost)) {
        std::visit([this](auto item) { describe(item); }, m_offer.item);
        addPriceTag("p1_etiquette.png", kPriceBrown);
        addCancelButton([this] { close(); });
        addConfirmButton([this] { buy(); });
    } else {
        addMargin("penniless").x += kShopShift;
        write(kit.core.i18n.getString("modal_shop_lvl_locked"), kText, lettering(kTextSize));
        addPriceTag("p1_etiquette2.png", kWhite);
        addConfirmButton([this] { close(); }).x = kShop.at.x;
    }
    addSharedImage(sheet(), kShop);
}

void ModalRapidAction::addPriceTag(std::string_view picture, Color ink)
{
    addPicture({picture, kTagPlace});
    sheet().addText(std::to_string(m_offer.cost), {kAcmeVB, kPriceSize, ink}, kTagPlace).rotation = kPriceTilt;
}

void ModalRapidAction::describe(LevelId /*level*/)
{
    addMargin("shortcut").x += kShopShift;
    write(kit().core.i18n.getString("modal_unlock_lvl", m_offer.cost), kText, largeProse(kTextSize));
}

void ModalRapidAction::describe(AbilityId ability)
{
    sheet().addPictureAt(fmt::format("{}skills/big/{}.png", sharedsDir, ability.key()), kBigIconPlace, kBigIconScale);
    sheet()
        .add<AbilityPreview>(kit(), ability, m_offer.shot, kShotTarget - kCreaturePlace, kShotRoom)
        .setPosition(kCreaturePlace);

    // Last, so that the shots pass behind the words.
    const I18N& i18n = kit().core.i18n;
    write(i18n.getString("modal_move_lock_titre"), kHeading, lettering(kHeadingSize));
    write(i18n.getString("modal_move_question", i18n.getString(ability.key() + "_title")), kTitle,
          lettering(kTitleSize));
    write(i18n.getString(ability.key() + "_description"), kDescription, prose(kDescriptionSize));
}

void ModalRapidAction::buy()
{
    close();
    const bool isBought = std::visit([this](auto item) { return kit().purse.buy(item, m_offer.cost); }, m_offer.item);
    if (isBought && m_offer.onBought)
        m_offer.onBought();
}

} // namespace vb
