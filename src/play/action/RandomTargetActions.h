#pragma once

#include "play/machine/Personnage.h"

namespace vb {

/// Goes for any other fighter, friend or foe. It never ends by itself: what it starts replaces it.
class ConfuseAction : public ActionOf<Personnage> {
public:
    using ActionOf::ActionOf;

private:
    void onBegin() override;
};

/// The same for a robot in its right mind, which goes for a creature or, as a healer, for a fellow robot.
class VTRandomTargetAction : public ActionOf<Personnage> {
public:
    using ActionOf::ActionOf;

private:
    void onBegin() override;
};

} // namespace vb
