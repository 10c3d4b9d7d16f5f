/*
 * Runs the map as a strip of chapter pages that slides sideways under fixed controls. The
 * constructor sets up the strip, the controls and the arrival popup; enter builds the first page,
 * and other pages are built when first turned to and then kept. Each slide ends by showing the
 * title and choosing the music. While a page could not be read from the save, a timer keeps trying
 * and then rebuilds it in its place. A purchase comes back through add_level, which refreshes the
 * page and may open the next chapter.
 */
#include "ecran/map/LevelSelect.h"

#include "ecran/map/ArrivalPopups.h"
#include "ecran/map/ChapterPage.h"
#include "interface/modal/UnlockPopup.h"
#include "utils/CenteredTextbox.h"
#include "utils/FigureAnchors.h"

namespace vb {
namespace {

constexpr Vector2D kBookButtonFromBottom{100, -92};
constexpr Color kTitleColor{114, 114, 114};
constexpr double kSlideMs = 200;
/// Another program that holds the save (a backup, a copy) is seldom long about it.
constexpr double kMsBetweenReads = 500;

/// The chapters lie side by side, each as wide as its backdrop.
float pageWidthOf(Display& display)
{
    const auto first = display.textures.load(ChapterPage::backdropOf(1));
    return first ? first->shown.width : 0;
}

} // namespace

// Resumes the chapter left last, or else the furthest one reached. pageOffset, used to place
// m_strip, reads m_chapter and m_pageWidth, so both must be declared before m_strip.
LevelSelect::LevelSelect(Kit& kit)
    : MenuScene(kit, kMenuDesign),
      m_chapter(kit.core.run.LevelSelectorChapter > 0 ? kit.core.run.LevelSelectorChapter : reachedChapters()),
      m_chapterManager(kit, m_group, m_scalingInfo, [this](LevelId level) { add_level(level); }),
      m_pageWidth(pageWidthOf(m_group.display())), m_strip(m_group.addGroup({-pageOffset(), 0})),
      m_backgrounds(m_strip.addGroup())
{
    kit.core.scheduler.restart();
    addBackground();
    // The strip is already in m_group by now, so pages added to it later still lie beneath the
    // controls and the popup.
    addControls();
    kit.core.events.prevChapter.bind(*this, [this] { turnPage(-1); });
    kit.core.events.nextChapter.bind(*this, [this] { turnPage(+1); });
    showArrivalPopup(kit, m_group, m_scalingInfo, [this] { load(SceneId::BigBook); });
}

void LevelSelect::enter()
{
    m_kit.platform.backend.setIdleTimer(true);
    m_kit.core.run.androidKeyActive = true;
    m_kit.audioManager.loadSoundList({"sfx/generic_touch", "sfx/popup_close", "sfx/popup_open", "sfx/lock_open",
                                      "sfx/lock_closed", "sfx/neurones_lose", "sfx/unlock_level"});
    // The strip already stands at this chapter, so the slide moves nothing; it still ends in
    // onSlideEnd, which sets the title and the music.
    updateChapter();
}

void LevelSelect::exit()
{
    m_kit.core.scheduler.stop();
    m_kit.core.scheduler.reset();
    // Read back by the constructor on the next visit.
    m_kit.core.run.LevelSelectorChapter = m_chapter;
    // Ends what could still call into the scene after it is left: the slide's end, the repeated
    // reads and the rewards of a padlock still opening.
    m_slide.cancel();
    m_awaitingTheSave.cancel();
    m_chapterManager.retire();
}

void LevelSelect::addControls()
{
    addHeaderBar(SceneId::IntroGame, "help_levelselect", "help");

    const Vector2D bottomLeft{0, m_scalingInfo.scaledHeight};
    Image& book = m_group.addPictureAt(fmt::format("{}btnBigbook.png", sharedsDir), bottomLeft + kBookButtonFromBottom);
    m_kit.core.touchInteraction.addButtonBehavior(book, [this] { load(SceneId::BigBook); });

    // Written on the paper that each backdrop draws in the same place.
    const TextColumn title =
        columnOf(readPictureAnchors(m_kit.platform.display.textures, ChapterPage::backdropOf(1)), backdropPlace(1));
    // Empty until onSlideEnd writes the chapter's name.
    m_chapTitle = &m_group.add<CenteredTextbox>(
        "", title.at, title.width,
        TextboxOptions{.fontStyle = kJimNightshade, .fontSize = m_scalingInfo.textSize(96), .color = kTitleColor});
}

void LevelSelect::addBackground()
{
    // The offset cancels that of the strip, so the backdrop of the current chapter lands in the
    // middle of the screen.
    m_backgrounds.addPictureAt(ChapterPage::backdropOf(m_chapter),
                               backdropPlace(m_chapter) + Vector2D{pageOffset(), 0});
}

Vector2D LevelSelect::backdropPlace(int chapter) const
{
    // Gives the picture's centre: a backdrop 900 high on a screen of 800 has it at y 350, so its
    // top is at -100, where ChapterPage puts its own origin.
    const auto backdrop = m_kit.platform.display.textures.load(ChapterPage::backdropOf(chapter));
    return {centre().x, m_scalingInfo.scaledHeight - (backdrop ? backdrop->shown.height / 2 : 0)};
}

float LevelSelect::pageOffset() const
{
    // With pages 1400 wide, chapter 3 lies at 2800 and shows when the strip's x is -2800.
    return m_pageWidth * static_cast<float>(m_chapter - 1);
}

int LevelSelect::reachedChapters() const
{
    // A save that cannot be read counts as one chapter reached.
    const auto chapters = m_kit.data.dataAccessor.getAllLevelsByChapter();
    return std::max(1, chapters ? static_cast<int>(chapters->size()) : 0);
}

void LevelSelect::turnPage(int by)
{
    const int next = m_chapter + by;
    // Only a turn forward is held to the chapters reached. If the save stops answering on chapter
    // 4, reachedChapters gives 1, yet the player can still go back to 3.
    if (m_slide.isPending() || next < 1 || (by > 0 && next > reachedChapters()))
        return;
    m_chapter = next;
    // Has to come before updateChapter, which enters the page in m_pages and would make this test
    // fail.
    if (!m_pages.contains(m_chapter))
        addBackground();
    updateChapter();
}

void LevelSelect::updateChapter()
{
    // The page gets a group of its own at the chapter's offset, so awaitTheSave can replace the
    // page without placing it again.
    if (!m_pages.contains(m_chapter))
        buildPage(m_chapter, m_strip.addGroup({pageOffset(), 0}));
    m_chapTitle->isVisible = false;
    m_slide = m_kit.platform.tweens.to(m_strip,
                                       {.time = kSlideMs, .x = -pageOffset(), .onComplete = [this] { onSlideEnd(); }});
}

void LevelSelect::onSlideEnd()
{
    m_chapTitle->setText(m_kit.core.i18n.getString(fmt::format("chap_{}", m_chapter)));
    m_chapTitle->isVisible = true;
    // The popup of a new creature or gadget brings the chapter's music back by itself.
    if (m_kit.core.audio.lastMusic() != UnlockPopup::kFanfare)
        m_kit.audioManager.changePiste(mapMusicOf(m_chapter));
}

// A row, though locked, is what puts a chapter's first level on sale and its page within reach.
void LevelSelect::checkIfNextChapter(int chapter)
{
    if (chapter == GameMap::kChapterCount)
        return;
    DataAccessor& save = m_kit.data.dataAccessor;
    const MapNode& entry = m_kit.data.gameMap.chapter(chapter + 1).front();
    // The next chapter opens only once the level its entry is linked to has a row of its own.
    if (entry.link_node_id && save.getLevel(*entry.link_node_id))
        save.createLevel(entry.id);
}

void LevelSelect::buildPage(int chapter, Group& slot)
{
    checkIfNextChapter(chapter);
    m_pages[chapter] = &slot.add<ChapterPage>(m_kit, m_chapterManager, m_scalingInfo, chapter);
    readAgainUnlessShown(*m_pages[chapter]);
}

void LevelSelect::readAgainUnlessShown(const ChapterPage& page)
{
    // One timer serves all the pages, so a second is not started while it is pending.
    if (!page.showsTheSave() && !m_awaitingTheSave.isPending())
        m_awaitingTheSave = m_kit.platform.timers.every(*this, kMsBetweenReads, [this] { awaitTheSave(); });
}

// A page built locked grants nothing, so the one built in its place grants only what the save says is still due.
void LevelSelect::awaitTheSave()
{
    if (!m_kit.data.dataAccessor.getAllLevelsByChapter())
        return;
    // Cancelled before the rebuilding, so that buildPage can start a new timer if the save fails
    // again.
    m_awaitingTheSave.cancel();
    for (auto& [chapter, page] : m_pages) {
        if (page->showsTheSave())
            continue;
        // The slot is taken before the page leaves it. buildPage then assigns to a key that
        // m_pages already holds, so nothing is inserted during the loop.
        Group& slot = *page->parent();
        page->removeSelf();
        buildPage(chapter, slot);
    }
}

void LevelSelect::add_level(LevelId level)
{
    if (const auto page = m_pages.find(level.chapter); page != m_pages.end()) {
        page->second->updateData();
        readAgainUnlessShown(*page->second);
    }
    // The level just bought may be the one the next chapter waits for; turnPage counts the
    // chapters afresh and so sees the new row.
    checkIfNextChapter(m_chapter);
}

} // namespace vb
