/*
 * Fills an unlock popup with one gadget's margin picture, name, description and icon.
 */
#include "interface/modal/NewGadget.h"

#include "interface/Kit.h"

namespace vb {
namespace {

constexpr TextColumn kTitle{{340, 320}, 380};
constexpr float kTitleSize = 50;
constexpr Vector2D kIconPlace{530, 395};
constexpr TextColumn kDescription{{330, 526}, 400};
constexpr float kDescriptionSize = 30;

} // namespace

NewGadget::NewGadget(Kit& kit, const ScalingInfo& scaling_info, GadgetId gadget, std::string oldMusic)
    : UnlockPopup(kit, scaling_info, "modal_unlock_gadget", std::move(oldMusic))
{
    const I18N& i18n = kit.core.i18n;
    // The gadget's number is part of each key: 3 would need the margin picture `gadget3` and the
    // strings `modal_gadget3` and `modal_gadget_desc3`, besides its icon.
    addMargin(fmt::format("gadget{}", numberOf(gadget)));
    write(i18n.getString(fmt::format("modal_gadget{}", numberOf(gadget))), kTitle,
          lettering(kTitleSize, kJimNightshade));
    write(i18n.getString(fmt::format("modal_gadget_desc{}", numberOf(gadget))), kDescription,
          lettering(kDescriptionSize));
    sheet().addPictureAt(gadgetIcon(gadget), kIconPlace);
}

} // namespace vb
