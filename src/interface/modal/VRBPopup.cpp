/*
 * Introduces a robot from a single key, which gives both text and portrait; a key such as "boss_1"
 * also gets the heading.
 */
#include "interface/modal/VRBPopup.h"

#include "interface/Kit.h"

namespace vb {
namespace {

constexpr TextColumn kAlert{{280, 240}, 500};
constexpr float kAlertSize = 56;
constexpr Vector2D kPortraitPlace{870, 435};

} // namespace

VRBPopup::VRBPopup(Kit& kit, const ScalingInfo& scaling_info, const std::string& key)
    : Popup(kit, scaling_info, Hold::Play)
{
    const I18N& i18n = kit.core.i18n;
    const bool isBoss = key.starts_with("boss");
    const Image& panel = addPanel("popupBG_VRB.png");
    if (isBoss) {
        TextboxOptions heading = prose(kAlertSize);
        // Prose is centred vertically by default; the heading starts from its column's place
        // instead.
        heading.centerY = false;
        write(i18n.getString("boss_alert"), kAlert, heading);
    }
    write(i18n.getString(key), columnOn(panel), largeProse());
    addPicture({fmt::format("popup/{}.png", key), kPortraitPlace});
    addCloseButton();
}

} // namespace vb
