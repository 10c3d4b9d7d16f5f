#pragma once

#include "ecran/MenuScene.h"
#include "ecran/map/ChapterManager.h"

namespace vb {

class CenteredTextbox;
class ChapterPage;

/// The map: the chapters' pages side by side, one in view, each built when the player first slides to it.
class LevelSelect : public MenuScene {
public:
    explicit LevelSelect(Kit& kit);

    void enter() override;
    void exit() override;

    /// A level has been bought: its page, when it is built, shows what that opens, and the next page may come in reach.
    void add_level(LevelId level);

private:
    void addControls();
    void addBackground();

    /// Where the centre of a chapter's backdrop stands when its page is in view.
    Vector2D backdropPlace(int chapter) const;
    float pageOffset() const;
    int reachedChapters() const;
    void turnPage(int by);
    void updateChapter();
    void onSlideEnd();
    void checkIfNextChapter(int chapter);
    void buildPage(int chapter, Group& slot);
    /// A page that could not read the save shows what it did until the save answers.
    void readAgainUnlessShown(const ChapterPage& page);
    /// Builds again, once the save answers, the pages that were built or refreshed while it could not be read.
    void awaitTheSave();

    int m_chapter; ///< The page in view.
    ChapterManager m_chapterManager;
    float m_pageWidth;
    Group& m_strip; ///< What slides.
    Group& m_backgrounds;
    std::map<int, ChapterPage*> m_pages;
    CenteredTextbox* m_chapTitle = nullptr;
    Ticket m_slide;
    Ticket m_awaitingTheSave;
};

} // namespace vb
