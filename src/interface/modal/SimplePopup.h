#pragma once

#include "interface/modal/Popup.h"

namespace vb {

/// Tells the player something: a text under an optional header picture.
class SimplePopup : public Popup {
public:
    /// `afterClose` runs when the popup is gone, so it may open another or change the scene.
    SimplePopup(Kit& kit, const ScalingInfo& scaling_info, const std::string& text, std::string_view header = {},
                Action afterClose = {});

private:
    void onClosed() override;

    Action m_afterClose;
};

} // namespace vb
