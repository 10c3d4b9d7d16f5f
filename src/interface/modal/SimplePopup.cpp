/*
 * Lays a text on the plain panel, under a margin picture and a header chosen by the same name, and
 * passes the closing on to the caller's action.
 */
#include "interface/modal/SimplePopup.h"

#include <fmt/core.h>

namespace vb {
namespace {

constexpr TextColumn kText{{280, 390}, 500};

} // namespace

SimplePopup::SimplePopup(Kit& kit, const ScalingInfo& scaling_info, const std::string& text, std::string_view header,
                         Action afterClose)
    : Popup(kit, scaling_info, Hold::BackKey), m_afterClose(std::move(afterClose))
{
    addPanel();
    // A header "help" takes the margin "lesson_help"; an empty one takes "lesson".
    addMargin(header.empty() ? std::string("lesson") : fmt::format("lesson_{}", header));
    write(text, kText, largeProse());
    addHeader(header);
    addCloseButton();
}

void SimplePopup::onClosed()
{
    if (m_afterClose)
        m_afterClose();
}

} // namespace vb
