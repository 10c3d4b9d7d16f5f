#pragma once

#include "internal_data/FighterData.h"
#include "internal_data/GadgetId.h"
#include "internal_data/descriptions/GameMap.h"
#include "platform/Analytics.h"

#include <set>

namespace vb {

struct Kit;

/// Notes how a level is played, and tells the outside of its start and its end: analytics, audience and achievements.
class LevelReport {
public:
    /// Reports the start.
    LevelReport(Kit& kit, LevelId id, LevelType type);

    void noteEntry(const VbData& creature);
    void noteDefence(AbilityId defence);
    void noteGadget(GadgetId gadget) { ++m_gadgetUses[slotOf(gadget)]; }
    void noteScrap(int synapses) { m_flurrySynapses += synapses; }

    void completed(int gears, int synapses);
    void failed();

private:
    Analytics::Fields header() const;
    Analytics::Fields outcome(int gears, int synapses) const;
    Analytics::Fields instincts() const;
    std::vector<std::string> achievements() const;

    Kit& m_kit;
    const LevelId m_id;
    const LevelType m_type;
    const int m_timeStarted;
    int m_flurrySynapses = 0;
    std::array<int, kGadgets.size()> m_gadgetUses{};
    std::array<std::optional<std::pair<AbilityId, AbilityId>>, kCreatures.size()> m_equipped;
    std::set<CreatureId> m_usedSecondDefence;
};

} // namespace vb
