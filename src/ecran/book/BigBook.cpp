/*
 * Runs the book's scene: it builds the column of tabs, opens the first one that can be pressed,
 * and swaps pages when another is chosen. Each tab carries a function that makes its page, and
 * m_view points to the page now open. Pages replace themselves by fading, so for a moment the old
 * and the new one are both in the scene.
 */
#include "ecran/book/BigBook.h"

#include "ecran/book/FirstContact.h"
#include "ecran/book/Histoire.h"
#include "ecran/book/PersoBook.h"
#include "interface/HeaderBar.h"

namespace vb {
namespace {

// The tabs are sewn to the book, which stays centred.
constexpr float kColumnX = 855;
// The column moves by half the extra width, as a centred book does: a gap of 100 puts it at 905.
constexpr float kColumnShareOfGap = 0.5F;
constexpr Vector2D kPatchPlace{80, 385};
constexpr Vector2D kFirstTabPlace{80, 241};
// Row 0 stands at y 241 and row 4 at 600, which makes the step 89.75.
constexpr float kTabStep = (600 - kFirstTabPlace.y) / 4;
constexpr Vector2D kLockPlace{30, 12};

} // namespace

BigBook::BigBook(Kit& kit) : MenuScene(kit, kBookDesign)
{
    kit.core.scheduler.reset();
    m_group.addPictureAt(bookPicture(kBookBackdrop), centre() + kBookBackdropFromCentre);
    addTabs();
    addHeaderBar(SceneId::LevelSelect, "help_bigbook", "bigbook").synapseFieldColor(HeaderBar::kDarkCounter);
    // The journal tab is added unconditionally, so the list is not empty. This matches m_selected,
    // which starts at 0.
    m_view = &m_tabs.front().open();
}

void BigBook::enter()
{
    m_kit.core.run.androidKeyActive = true;
    m_kit.audioManager.loadSoundList(
        {"sfx/generic_touch", "sfx/lock_open", "sfx/lock_closed", "sfx/neurones_lose", "sfx/unlock_ability2"});
    m_kit.audioManager.changePiste("music/bigbook");
    m_kit.core.scheduler.start();
}

void BigBook::exit()
{
    m_kit.core.scheduler.stop();
    m_kit.core.scheduler.reset();
    m_view->destroy();
}

void BigBook::addTabs()
{
    Group& column = m_group.addGroup({kColumnX + m_scalingInfo.gapX * kColumnShareOfGap, 0});
    Group& tabs = column.addGroup({0, (m_scalingInfo.scaledHeight - kBookDesign.height) / 2});
    tabs.addPictureAt(bookPicture("book_patch.png"), kPatchPlace);
    // Every call takes the next row, including those for creatures not yet owned, so a row number
    // is not an index into m_tabs.
    auto nextFace = [&tabs, row = 0.0F]() mutable {
        return &tabs.addGroup(kFirstTabPlace + Vector2D{0, kTabStep * row++});
    };

    for (const CreatureId creature : kCreatures)
        addCreatureTab(*nextFace(), creature);
    addTab({"journal", nextFace(), [this]() -> BookPage& { return m_group.add<Histoire>(m_kit, m_scalingInfo); }});
    if (m_kit.core.i18n.usedLangage() == "fr")
        addTab({"auto", nextFace(), [this]() -> BookPage& { return m_group.add<FirstContact>(m_kit, m_scalingInfo); }});
    drawTabs();
}

void BigBook::addCreatureTab(Group& face, CreatureId creature)
{
    const std::string name = fmt::format("vb{}", keysOf(creature).vbdata_id);
    if (m_kit.data.vbDataController.isOwned(creature)) {
        addTab({name, &face,
                [this, creature]() -> BookPage& { return m_group.add<PersoBook>(m_kit, m_scalingInfo, creature); }});
    } else {
        // This face stays out of m_tabs: it takes no touches, and drawTabs does not clear its
        // pictures.
        face.addPictureAt(bookPicture("p1_" + name + "_locked.png"), {});
        face.addPictureAt(bookPicture("lock_char.png"), kLockPlace);
    }
}

void BigBook::addTab(Tab tab)
{
    // The index is taken before the push, so it is the one the tab is about to get. An index stays
    // valid when the vector grows; a pointer to the tab would not.
    m_kit.core.touchInteraction.addButtonBehavior(*tab.face, [this, index = m_tabs.size()] { select(index); });
    m_tabs.push_back(std::move(tab));
}

void BigBook::select(std::size_t tab)
{
    // Pressing the open tab again must not rebuild its page.
    if (std::exchange(m_selected, tab) == tab)
        return;
    drawTabs();
    m_view->destroy();
    m_view = &m_tabs[tab].open();
}

void BigBook::drawTabs()
{
    for (const Tab& tab : m_tabs) {
        const std::string_view state = &tab == &m_tabs[m_selected] ? "_selected" : "";
        // Only the pictures are replaced; the face itself carries the touch behaviour and must
        // stay.
        tab.face->removeChildren();
        tab.face->addPictureAt(bookPicture(fmt::format("p1_{}{}.png", tab.name, state)), {});
    }
}

} // namespace vb
