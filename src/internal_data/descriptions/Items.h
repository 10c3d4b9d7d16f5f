#pragma once

#include "internal_data/EffectRecord.h"
#include "internal_data/GadgetId.h"
#include "internal_data/LevelId.h"

namespace vb {

class XmlNode;

struct GadgetDescription {
    EffectRecord effect;                ///< its id, after "fx_", names the gadget's clips
    int activation_cost = 0;            ///< synapses for each use
    double cooldown_duration = 0;       ///< seconds before any gadget can be used again
    std::optional<LevelId> unlock_node; ///< nothing for the gadget that is owned from the start
};

struct ScrapDescription {
    EffectRecord effect;         ///< of its blast
    double enabled_duration = 0; ///< seconds before it explodes
};

/// "xml/items.xml": the gadgets, and the scrap that robots leave.
struct Items {
    static Items read(const XmlNode& items);

    const GadgetDescription& gadget(GadgetId id) const { return gadgets[slotOf(id)]; }

    std::array<GadgetDescription, kGadgets.size()> gadgets;
    ScrapDescription scrap;
};

} // namespace vb
