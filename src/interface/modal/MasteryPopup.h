#pragma once

#include "interface/modal/Popup.h"

namespace vb {

/// Celebrates a mastered attack, or a creature that has now mastered all four.
class MasteryPopup : public Popup {
public:
    MasteryPopup(Kit& kit, const ScalingInfo& scaling_info, AbilityId attack, bool allMastered);
};

} // namespace vb
