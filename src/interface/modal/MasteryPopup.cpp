/*
 * Fills a popup with a margin picture, the congratulation, a rosette that bears the attack's icon,
 * and the creature's portrait.
 */
#include "interface/modal/MasteryPopup.h"

#include "interface/Kit.h"
#include "utils/FigureAnchors.h"

namespace vb {
namespace {

constexpr TextColumn kText{{340, 396}, 450};
constexpr float kTextSize = 38;
constexpr Vector2D kPortraitPlace{195, 430};

} // namespace

MasteryPopup::MasteryPopup(Kit& kit, const ScalingInfo& scaling_info, AbilityId attack, bool allMastered)
    : Popup(kit, scaling_info, Hold::BackKey)
{
    const I18N& i18n = kit.core.i18n;
    const std::string_view creature = keysOf(attack.creature).id;
    addPanel();
    addMargin("mastery");
    // Either text is given the creature's name first and the attack's title second.
    write(i18n.getString(allMastered ? "ability_allMaxed" : "ability_maxed", i18n.getString(creature),
                         i18n.getString(attack.key() + "_title")),
          kText, largeProse(kTextSize));
    // `addHeader` returns null only for an empty name, so this one can be dereferenced.
    const Image& rosette = *addHeader("mastery");
    sheet().addPictureAt(skillIcon(attack), pointOn(rosette, anchor::stage));
    addPicture({fmt::format("popup/mastery_{}.png", creature), kPortraitPlace});
    addCloseButton();
}

} // namespace vb
