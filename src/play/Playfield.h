#pragma once

#include "play/MachineManager.h"
#include "play/factory/FittedKinds.h"

namespace vb {

class Group;
struct Kit;

/// The running level as every machine sees it, whatever the mode. Both layers are in play units.
struct Playfield {
    Playfield(Kit& shared, Group& background, Group& game);

    Kit& kit;
    Group& bgLayer;
    Group& gameLayer;
    MachineManager machines;
    FittedKinds kinds;
};

} // namespace vb
