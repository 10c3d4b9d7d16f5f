/*
 * Photographs the level map in three situations: a first visit with an unlock offer, each chapter
 * with its first seven levels won, and the defence hint. Each situation starts from its own fresh
 * game, so nothing carries over, and prepares the save or the purse before it goes to the map.
 */
#include "autoplay/Menus.h"
#include "autoplay/tour/Legs.h"

namespace vb {
namespace {

constexpr int kLevelsWon = 7;
constexpr int kFramesIntoUnlock = 36;
constexpr int kFramesToSlide = 10;

void showFirstVisit(Tour& tour)
{
    HeadlessGame& game = tour.freshGame();
    // Adds the unlock cost of the very level that is tapped below, so that the offer can be paid.
    game.game.kit.purse.add(game.game.data.gameMap.node({1, 2}).unlock_cost);
    game.goTo(SceneId::LevelSelect);
    menus::arriveAt(game, SceneId::LevelSelect);
    tour.shoot("first-visit");
    game.tapImage("p1_btn_help.png");
    tour.shoot("help");
    menus::closePopups(game);
    game.tap(menus::levelButton(game, {1, 2}));
    tour.shoot("offer");
    game.tapImage("p1_btnconfirm.png");
    game.frames(kFramesIntoUnlock);
    tour.shoot("unlocking");
}

/// Leaves every face that a button can have on every page.
void winHalfOfEachChapter(DataAccessor& save)
{
    // The second argument cycles through 1 to 3: in chapter 1, levels 1, 2 and 3 get 3, 1 and 2.
    // Level 8 is unlocked but not won.
    for (int chapter = 1; chapter <= GameMap::kChapterCount; ++chapter) {
        for (int number = 1; number <= kLevelsWon; ++number)
            save.completeLevel({chapter, number}, 1 + (chapter + number) % 3);
        save.unlockLevel({chapter, kLevelsWon + 1});
    }
}

void showChapters(Tour& tour)
{
    HeadlessGame& game = tour.freshGame();
    winHalfOfEachChapter(game.game.data.dataAccessor);
    game.game.core.run.LevelSelectorChapter = 1;
    game.goTo(SceneId::LevelSelect);
    for (int chapter = 1; chapter <= GameMap::kChapterCount; ++chapter) {
        game.frames(kFramesToSlide);
        menus::closePopups(game);
        tour.shoot(fmt::format("chapter{}", chapter));
        game.game.core.events.nextChapter.trigger();
    }
}

void showDefenceHint(Tour& tour)
{
    HeadlessGame& game = tour.freshGame();
    game.game.data.dataAccessor.unlockLevel({2, 2});
    game.game.kit.purse.add(200);
    game.goTo(SceneId::LevelSelect);
    // The chapter's title is written once the page has slid in behind the hint.
    game.frames(kFramesToSlide);
    tour.shoot("defence-hint");
}

} // namespace

void mapLeg(Tour& tour)
{
    showFirstVisit(tour);
    showChapters(tour);
    showDefenceHint(tour);
}

} // namespace vb
