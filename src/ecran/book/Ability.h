#pragma once

#include "ecran/book/BookPage.h"

namespace vb {

/// The panel under a creature's slots that tells of one ability: its title, an attack's mastery, and what it does.
class Ability : public BookPage {
public:
    Ability(Kit& kit, const ScalingInfo& scalingInfo, AbilityId ability);
};

} // namespace vb
