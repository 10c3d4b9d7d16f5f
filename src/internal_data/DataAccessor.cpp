/*
 * Builds the game's larger changes from the save's single ones: buying, granting a creature,
 * handing out a level's gadget. Buying and granting run their steps in one transaction and stop at
 * the first that answers false. Its unlockAbility and equipAbility hide those of InternalBd, so
 * these changes also send analytics events.
 */
#include "internal_data/DataAccessor.h"

#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/data/Xml.h"

#include <fmt/core.h>

namespace vb {
namespace {

// Called while the base's arguments are evaluated, so the line is printed before the save opens.
Log& announced(Log& log)
{
    log.print("Init DataAccessor");
    return log;
}

} // namespace

DataAccessor::DataAccessor(const Directories& directories, std::time_t now, Log& log, const Analytics& analytics)
    : InternalBd(directories.documents, now, announced(log)), m_analytics(analytics),
      m_gameConfig(GameConfig::read(XmlNode::load(directories.resources / "xml/game_config.xml"))),
      m_items(Items::read(XmlNode::load(directories.resources / "xml/items.xml")))
{
    log.print(fmt::format("Le joueur a {} synapses restant.", getSynapses()));
}

FirstScreen DataAccessor::getFirstScreen()
{
    // If the mark cannot be stored, the intro still shows, and shows again next time.
    if (getJoueur().intro)
        return FirstScreen::IntroGame;
    setIntro();
    return FirstScreen::Intro;
}

bool DataAccessor::buyLevel(LevelId level, int cost)
{
    // Payment precedes the unlock, and a failed unlock leaves the payment uncommitted. A level
    // whose row exists but is locked can still be bought.
    return atomically([&] {
        const auto record = getLevel(level);
        return !(record && record->unlocked) && addSynapses(-cost) && unlockLevel(level);
    });
}

bool DataAccessor::buyAbility(AbilityId ability, int cost)
{
    return atomically([&] { return !getAbility(ability) && addSynapses(-cost) && unlockAbility(ability); });
}

std::optional<std::map<int, ChapterLevels>> DataAccessor::getAllLevelsByChapter() const
{
    const auto levels = getAllLevels();
    if (!levels)
        return std::nullopt;
    std::map<int, ChapterLevels> chapters;
    for (const LevelRecord& record : *levels)
        chapters[record.id.chapter].emplace(record.id, record);
    return chapters;
}

bool DataAccessor::grantVaskBimble(CreatureId creature)
{
    const auto attack = AbilityId::attack(creature, 1);
    const auto defence = AbilityId::defence(creature, 1);
    return atomically([&] {
        // The creature's row must exist first, because equipping updates it.
        return createVaskBimble(creature) && unlockAbility(attack) && unlockAbility(defence) && equipAbility(attack) &&
               equipAbility(defence);
    });
}

bool DataAccessor::unlockAbility(AbilityId ability)
{
    // Logged before the write, so the event tells of the request, not of its success.
    logAbilityEvent("unlockAbility", ability);
    return InternalBd::unlockAbility(ability);
}

bool DataAccessor::equipAbility(AbilityId ability)
{
    logAbilityEvent(ability.isAttack() ? "setVaskBimbleAtk" : "setVaskBimbleDef", ability);
    return InternalBd::equipAbility(ability);
}

std::optional<GadgetId> DataAccessor::getNewUnlockedGadget(LevelId level)
{
    std::optional<GadgetId> unlocked;
    // Should several gadgets name the same level, the last in kGadgets is taken.
    for (const GadgetId gadget : kGadgets)
        if (m_items.gadget(gadget).unlock_node == level)
            unlocked = gadget;
    if (!unlocked || hasGadget(*unlocked) || !setGadget(*unlocked))
        return std::nullopt;
    return unlocked;
}

void DataAccessor::logAbilityEvent(const std::string& name, AbilityId ability) const
{
    Analytics::Fields fields{{"joueurId", getJoueurId()}, {"abilityId", ability.key()}};
    if (const auto level = getLastLevelId())
        fields.emplace("currentLevelId", level->key());
    m_analytics.logEvent(name, fields);
}

} // namespace vb
