/*
 * Sends a tapped level one of three ways: to the loading screen, to an offer, or to a shaken
 * padlock. After a purchase the button plays its unlocking and the rewards follow at its end,
 * while m_onBought is called without waiting for it.
 */
#include "ecran/map/ChapterManager.h"

#include "ecran/map/LevelButton.h"
#include "interface/Kit.h"
#include "interface/modal/ModalRapidAction.h"
#include "interface/modal/NewGadget.h"
#include "interface/modal/NewVaskBimble.h"

namespace vb {

ChapterManager::ChapterManager(Kit& kit, Group& popupGroup, const ScalingInfo& infoScaling,
                               std::function<void(LevelId)> onBought)
    : m_kit(kit), m_popupGroup(popupGroup), m_infoScaling(infoScaling), m_onBought(std::move(onBought))
{
}

void ChapterManager::onLevelClick(LevelButton& button)
{
    const NodeState& node = button.state();
    if (node.isUnlocked)
        m_kit.transition.toScreen(SceneId::Loading, {.ecran = sceneOf(node.type), .level = node.id});
    else if (node.isUnlockable)
        offer(button);
    else
        button.hardLock();
}

// The two tests are independent, so one level can bring both a creature and a gadget.
void ChapterManager::grantRewards(LevelId level)
{
    if (const auto creature = m_kit.data.vbDataController.getNewUnlockedVB(level))
        m_popupGroup.add<NewVaskBimble>(m_kit, m_infoScaling, *creature, mapMusicOf(level.chapter));
    if (const auto gadget = m_kit.data.dataAccessor.getNewUnlockedGadget(level))
        m_popupGroup.add<NewGadget>(m_kit, m_infoScaling, *gadget, mapMusicOf(level.chapter));
}

void ChapterManager::offer(LevelButton& button)
{
    const LevelId level = button.state().id;
    // Runs after offer has returned, hence the copy of the level; the button is held by reference
    // and must still exist then.
    const auto onBought = [this, &button, level] {
        button.unlock(*this, [this, level] { grantRewards(level); });
        m_onBought(level);
    };
    m_popupGroup.add<ModalRapidAction>(m_kit, m_infoScaling, Offer{level, button.state().unlock_cost, onBought});
}

// Chapter 3 gives "music/levelSelect_3".
std::string mapMusicOf(int chapter)
{
    return fmt::format("music/levelSelect_{}", chapter);
}

} // namespace vb
