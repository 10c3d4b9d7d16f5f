#pragma once

#include "interface/modal/Popup.h"

namespace vb {

/// Pauses play to introduce a robot that is about to enter.
class VRBPopup : public Popup {
public:
    /// `key` names the text and the picture. One that starts with "boss" gets a warning above it.
    VRBPopup(Kit& kit, const ScalingInfo& scaling_info, const std::string& key);
};

} // namespace vb
