/*
 * Puts a question on a panel with two buttons, whose actions are attached after construction.
 */
#include "interface/modal/YesNoPopup.h"

namespace vb {
namespace {

constexpr TextColumn kText{{280, 300}, 500};

} // namespace

YesNoPopup::YesNoPopup(Kit& kit, const ScalingInfo& scaling_info, const std::string& text, std::string_view header)
    : Popup(kit, scaling_info, Hold::Touches)
{
    TextboxOptions fromTheTop = largeProse();
    fromTheTop.centerY = false;
    addPanel();
    addMargin("farewell");
    write(text, kText, fromTheTop);
    addHeader(header);
    // The action is looked up at the press, so attaching it later works; until then it does
    // nothing.
    addCancelButton([this] {
        m_onNo();
        close();
    });
    addConfirmButton([this] { m_onYes(); });
}

} // namespace vb
