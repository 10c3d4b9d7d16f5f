#pragma once

#include "internal_data/GadgetId.h"
#include "platform/Lifetime.h"
#include "platform/display/Style.h"

#include <vector>

namespace vb {

class Group;
class VaskTracker;
struct EffectRecord;
struct Kit;
struct Playfield;

/// Sets gadgets off: a flash, and then the effect on every robot that was up at that moment, one after another.
class Gadgets : private Owner {
public:
    struct Flash {
        Color color; ///< The stunner's is always that of ice.
        int ticks;   ///< Before the first robot is reached.
    };

    Gadgets(Kit& kit, Playfield& field, Group& hudLayer, Flash flash)
        : m_kit(kit), m_field(field), m_hudLayer(hudLayer), m_flash(flash)
    {
    }

    /// Pays for it first; false when that was refused. The effects keep clear of the header.
    bool createGadget(GadgetId gadget, const Group& header);

private:
    using Robots = std::vector<Handle<VaskTracker>>;

    void reachInTurn(Robots robots, const EffectRecord& effect, const Group& header);
    void applyGadgetOnVT(VaskTracker& robot, const EffectRecord& effect, const Group& header);

    Kit& m_kit;
    Playfield& m_field;
    Group& m_hudLayer;
    const Flash m_flash;
};

} // namespace vb
