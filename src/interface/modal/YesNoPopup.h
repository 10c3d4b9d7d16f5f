#pragma once

#include "interface/modal/Popup.h"

namespace vb {

/// Asks the player a question. The back key is left to whoever opens it.
class YesNoPopup : public Popup {
public:
    YesNoPopup(Kit& kit, const ScalingInfo& scaling_info, const std::string& text, std::string_view header = {});

    /// The popup stays open.
    void attachYes(Action action) { m_onYes = std::move(action); }
    /// The popup closes afterwards.
    void attachNo(Action action) { m_onNo = std::move(action); }

private:
    Action m_onYes = [] {};
    Action m_onNo = [] {};
};

} // namespace vb
