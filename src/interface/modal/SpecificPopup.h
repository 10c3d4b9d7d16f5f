#pragma once

#include "interface/modal/Popup.h"

namespace vb {

/// Pauses play to tell a piece of the story, on a picture made for that moment.
class SpecificPopup : public Popup {
public:
    SpecificPopup(Kit& kit, const ScalingInfo& scaling_info, const std::string& text, std::string_view picture);
};

} // namespace vb
