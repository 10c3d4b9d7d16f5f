#pragma once

#include "interface/modal/UnlockPopup.h"

namespace vb {

/// Presents a gadget that the player has just been given.
class NewGadget : public UnlockPopup {
public:
    NewGadget(Kit& kit, const ScalingInfo& scaling_info, GadgetId gadget, std::string oldMusic);
};

} // namespace vb
