/*
 * Gathers what happens in one level and turns it into analytics events, audience signals and
 * achievements. The constructor reports the start; the note methods then only update the tallies,
 * which completed() or failed() reads to build its report. Both endings share header() and
 * outcome(), while instincts() and achievements() serve a completed level alone.
 */
#include "level/LevelReport.h"

#include "interface/Kit.h"

namespace vb {
namespace {

/// Besides the last one of each chapter, this level has an achievement of its own.
constexpr LevelId kFactoryGate{5, 6};

// The type's numeric value picks the name, so the array must keep the order of LevelType.
std::string flurryType(LevelType type)
{
    constexpr std::array kNames{"bataille", "survie", "poursuite"};
    return kNames[static_cast<std::size_t>(type)];
}

} // namespace

LevelReport::LevelReport(Kit& kit, LevelId id, LevelType type)
    : m_kit(kit), m_id(id), m_type(type), m_timeStarted(kit.core.scheduler.tick())
{
    // header() reads m_id and m_type, which the initialiser list has already set.
    kit.platform.analytics.logEvent("startLevel", header());
    kit.services.audienceBeacon.levelStarted(id);
}

// A creature that enters again replaces its earlier pair, so the last entry counts.
void LevelReport::noteEntry(const VbData& creature)
{
    m_equipped[slotOf(creature.id)] = {creature.currentAtk, creature.currentDef};
}

// The set holds a creature once, so repeated use still earns a single achievement.
void LevelReport::noteDefence(AbilityId defence)
{
    if (defence.number == 2)
        m_usedSecondDefence.insert(defence.creature);
}

void LevelReport::completed(int gears, int synapses)
{
    m_kit.platform.analytics.logEvent("completeLevel", outcome(gears, synapses));
    m_kit.platform.analytics.logEvent("completeLevel_Instincts", instincts());
    m_kit.services.audienceBeacon.levelCompleted(m_id);
    for (const std::string& achievement : achievements())
        m_kit.services.gameCenter.unlockAchievement(achievement);
}

void LevelReport::failed()
{
    const double ticks = m_kit.core.scheduler.tick() - m_timeStarted;
    // The zeros cover only the arguments: synapses noted through noteScrap() still count in
    // "neurones".
    auto fields = outcome(0, 0);
    fields["time"] = fmt::format("{}", ticks / Scheduler::frame_per_tick);
    m_kit.platform.analytics.logEvent("failedLevel", fields);
}

Analytics::Fields LevelReport::header() const
{
    return {
        {"joueurId", m_kit.data.dataAccessor.getJoueurId()}, {"type", flurryType(m_type)}, {"levelId", m_id.dashed()}};
}

Analytics::Fields LevelReport::outcome(int gears, int synapses) const
{
    auto fields = header();
    fields["gears"] = std::to_string(gears);
    fields["neurones"] = std::to_string(synapses + m_flurrySynapses);
    // Unused gadgets are sent too, as "0"; three uses of the gadget numbered 2 give "gadget2Used"
    // the value "3".
    for (const GadgetId gadget : kGadgets)
        fields[fmt::format("gadget{}Used", numberOf(gadget))] = std::to_string(m_gadgetUses[slotOf(gadget)]);
    return fields;
}

Analytics::Fields LevelReport::instincts() const
{
    auto fields = header();
    for (const CreatureId creature : kCreatures) {
        const auto& equipped = m_equipped[slotOf(creature)];
        fields[fmt::format("{}Atk", keysOf(creature).name)] = equipped ? equipped->first.key() : "none";
        fields[fmt::format("{}Def", keysOf(creature).name)] = equipped ? equipped->second.key() : "none";
    }
    return fields;
}

std::vector<std::string> LevelReport::achievements() const
{
    std::vector<std::string> earned;
    if (GameMap::endsChapter(m_id) || m_id == kFactoryGate)
        earned.push_back("complete_level_" + m_id.key());
    for (const CreatureId creature : m_usedSecondDefence)
        earned.push_back(fmt::format("complete_level_with_def2_{}", keysOf(creature).name));
    for (const GadgetId gadget : kGadgets)
        if (m_gadgetUses[slotOf(gadget)] > 0)
            earned.push_back(fmt::format("complete_level_with_gadget{}", numberOf(gadget)));
    // A creature that never entered has no pair and so rules this out, as does one whose attack is
    // not number 4.
    if (std::ranges::all_of(m_equipped, [](const auto& equipped) { return equipped && equipped->first.number == 4; }))
        earned.emplace_back("mastery_powertrio");
    return earned;
}

} // namespace vb
