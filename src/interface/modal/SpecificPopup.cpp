/*
 * Writes a text in a fixed column on a panel that the caller's picture name selects: "x" gives
 * "specific/popupBG_x.png".
 */
#include "interface/modal/SpecificPopup.h"

#include "interface/Kit.h"

namespace vb {
namespace {

constexpr TextColumn kText{{320, 380}, 420};

} // namespace

SpecificPopup::SpecificPopup(Kit& kit, const ScalingInfo& scaling_info, const std::string& text,
                             std::string_view picture)
    : Popup(kit, scaling_info, Hold::Play)
{
    addPanel(fmt::format("specific/popupBG_{}.png", picture));
    write(text, kText, prose());
    addCloseButton();
}

} // namespace vb
