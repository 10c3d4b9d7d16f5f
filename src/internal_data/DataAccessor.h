#pragma once

#include "internal_data/InternalBd.h"
#include "internal_data/descriptions/GameConfig.h"
#include "internal_data/descriptions/Items.h"
#include "utils/SoundSetting.h"

#include <map>

namespace vb {

class Analytics;
struct Directories;

enum class FirstScreen { Intro, IntroGame };

using ChapterLevels = std::map<LevelId, LevelRecord>;

/// The one door to the player's save, and the keeper of the game's configuration and items.
/// A change answers whether it was stored.
class DataAccessor : public SoundSetting, private InternalBd {
public:
    DataAccessor(const Directories& directories, std::time_t now, Log& log, const Analytics& analytics);

    using InternalBd::atomically;
    using InternalBd::attempt;

    using InternalBd::completeLevel;
    using InternalBd::createLevel;
    using InternalBd::getLastLevelId;
    using InternalBd::getLevel;
    using InternalBd::unlockLevel;

    using InternalBd::addVaskBimbleXP;
    using InternalBd::getAllVaskBimbles;
    using InternalBd::getVaskBimble;

    using InternalBd::addAbilityXP;
    using InternalBd::getAbilitiesForVaskBimble;
    using InternalBd::getAbility;

    using InternalBd::getAllAchievements;
    using InternalBd::unlockAchievement;

    const GameConfig& getGameConfig() const { return m_gameConfig; }
    const Items& getItems() const { return m_items; }

    std::string getJoueurId() const { return getJoueur().id; }
    /// The intro on the first call ever, which marks it as seen; the home screen from then on.
    FirstScreen getFirstScreen();

    bool getAudio() override { return getJoueur().audio; }
    bool setAudio(bool on) override { return InternalBd::setAudio(on); }

    int getSynapses() const { return getJoueur().synapses; }
    /// Refuses a change that would take the balance below 0.
    bool addSynapses(int amount) { return addSynapsesDelta(amount); }

    /// Pay and unlock in one change. Nothing happens when the balance is short or the thing is already the player's.
    bool buyLevel(LevelId level, int cost);
    bool buyAbility(AbilityId ability, int cost);

    /// A chapter in which no level has a row has no entry. Nothing while the save cannot be read.
    std::optional<std::map<int, ChapterLevels>> getAllLevelsByChapter() const;

    /// Makes the creature the player's, with its first attack and defence owned and equipped, in one change.
    bool grantVaskBimble(CreatureId creature);
    bool unlockAbility(AbilityId ability);
    /// Only stores the choice; VbDataController::equip also brings the creature's record up to date.
    bool equipAbility(AbilityId ability);

    bool hasGadget(GadgetId gadget) const { return getJoueur().gadgets[slotOf(gadget)]; }
    /// Grants the gadget that comes with `level` and names it, unless there is none or it is already owned.
    std::optional<GadgetId> getNewUnlockedGadget(LevelId level);

private:
    void logAbilityEvent(const std::string& name, AbilityId ability) const;

    const Analytics& m_analytics;
    GameConfig m_gameConfig;
    Items m_items;
};

} // namespace vb
