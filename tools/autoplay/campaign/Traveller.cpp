/*
 * Steers the game between levels by touching what is on screen, with a reaction time before each
 * press. Errands start from the map, and those that change page or leave the book finish through
 * settleOnMap, which clears popups out of the way of the next press. Where an expected level,
 * arrow or scene does not turn up, the code here throws instead of going on.
 */
#include "autoplay/campaign/Traveller.h"

#include "autoplay/Menus.h"
#include "autoplay/campaign/Tactician.h"
#include "ecran/book/AbilitySlot.h"
#include "ecran/map/LevelButton.h"
#include "interface/modal/Popup.h"

namespace vb {
namespace {

constexpr int kLongestIntro = 120 * kFramesPerSecond;
constexpr int kPadlockFrames = 3 * kFramesPerSecond;

} // namespace

void Traveller::reachMap()
{
    m_game.runUntil([&] { return m_game.isAt(SceneId::IntroGame); }, kLongestIntro);
    press(fmt::format("logo_{}.png", m_game.game.core.i18n.usedLangage()));
    settleOnMap();
}

void Traveller::settleOnMap()
{
    menus::arriveAt(m_game, SceneId::LevelSelect);
    // Closing one popup may bring up another, so it looks again until none is left.
    while (const Popup* popup = m_game.find<Popup>()) {
        press(*popup->closeButton());
        if (!m_game.isAt(SceneId::LevelSelect)) { // The hint about defences leads to the book.
            menus::arriveAt(m_game, SceneId::BigBook);
            m_game.pressBackKey();
            menus::arriveAt(m_game, SceneId::LevelSelect);
        }
    }
}

void Traveller::enterLevel(LevelId level)
{
    turnTo(level.chapter);
    press(menus::levelButton(m_game, level));
    const SceneId scene = sceneOf(m_game.game.data.gameMap.node(level).type);
    // The scene to wait for depends on the type of the level's node on the map.
    if (!m_game.runUntil([&] { return m_game.isAt(scene); }))
        throw std::runtime_error(fmt::format("level {} does not open", level.dashed()));
}

void Traveller::equip(const std::vector<AbilityId>& abilities)
{
    press("btnBigbook.png");
    menus::arriveAt(m_game, SceneId::BigBook);
    for (const AbilityId ability : abilities) {
        // Slots are looked up only after the creature's tab has been pressed and given time to
        // open. With no such tab in sight, the page is used as it is.
        if (const Image* tab = m_game.findImage(fmt::format("p1_vb{}.png", keysOf(ability.creature).vbdata_id))) {
            press(*tab);
            m_game.frames(kReactionFrames);
        }
        const AbilitySlot& slot = menus::abilitySlot(m_game, ability);
        press(slot);
        // A slot still locked after the press needs the purchase confirmed, and then time for its
        // padlock to go.
        if (slot.isLocked()) {
            press("p1_btnconfirm.png");
            m_game.frames(kPadlockFrames);
        }
    }
    press("p1_btn_back.png");
    settleOnMap();
}

void Traveller::turnTo(int chapter)
{
    for (int turns = 0; chapterInView() != chapter; ++turns) {
        // Bounds the search, so a map that stops turning ends in an error and not in an endless
        // loop.
        if (turns == GameMap::kChapterCount)
            throw std::runtime_error(fmt::format("the map does not turn to chapter {}", chapter));
        press(arrowInView(chapterInView() < chapter ? "p1_btn_next.png" : "p1_btn_prev.png"));
        settleOnMap();
    }
}

int Traveller::chapterInView() const
{
    for (const LevelButton* button : m_game.findAll<LevelButton>())
        if (isInView(*button))
            return button->state().id.chapter;
    throw std::runtime_error("the map shows no level");
}

Image& Traveller::arrowInView(std::string_view picture) const
{
    for (Image* image : m_game.findAll<Image>())
        if (image->path().ends_with(picture) && isInView(*image))
            return *image;
    throw std::runtime_error(fmt::format("the map shows no {}", picture));
}

bool Traveller::isInView(const DisplayObject& object) const
{
    return m_game.platform.display.contentBounds().contains(object.contentBounds().centre());
}

void Traveller::press(const DisplayObject& button)
{
    // The place is read before the wait, so the button is not touched again after frames in which
    // it may move or vanish. The overload below looks its picture up after the wait.
    const Vector2D place = button.contentBounds().centre();
    m_game.frames(kReactionFrames);
    m_game.tap(place);
}

void Traveller::press(std::string_view picture)
{
    m_game.frames(kReactionFrames);
    m_game.tapImage(picture);
}

} // namespace vb
