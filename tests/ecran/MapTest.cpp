#include "autoplay/Menus.h"
#include "ecran/map/LevelSelect.h"
#include "interface/modal/ChapterCompletePopup.h"
#include "interface/modal/MasteryPopup.h"
#include "interface/modal/NewGadget.h"
#include "interface/modal/NewVaskBimble.h"
#include "interface/modal/SimplePopup.h"
#include "support/GameTest.h"

namespace vb {
namespace {

constexpr int kFramesToSlide = 8;
constexpr int kFramesToUnlock = 45;

class Map : public test::GameTest {
protected:
    void visit()
    {
        goTo(SceneId::Loading, {.ecran = SceneId::LevelSelect});
        menus::arriveAt(*this, SceneId::LevelSelect);
    }

    /// A letter for each level: Playable, For sale, or locked.
    std::string faces(int chapter) const
    {
        std::string letters;
        for (const MapNode& node : game.data.gameMap.chapter(chapter)) {
            const NodeState& state = menus::levelButton(*this, node.id).state();
            letters += state.isUnlocked ? 'P' : state.isUnlockable ? 'F' : '.';
        }
        return letters;
    }

    void tapLevel(LevelId level) { tap(menus::levelButton(*this, level)); }

    void buy(LevelId level)
    {
        save.addSynapses(game.data.gameMap.node(level).unlock_cost);
        tapLevel(level);
        tapImage("p1_btnconfirm.png");
    }

    /// Taps the arrow of the page in view, and tells whether it has one.
    bool turn(std::string_view arrow, int framesAfter = kFramesToSlide)
    {
        for (const Image* image : findAll<Image>()) {
            if (image->path().ends_with(arrow) &&
                platform.display.contentBounds().contains(image->contentBounds().centre())) {
                tap(*image);
                frames(framesAfter);
                return true;
            }
        }
        return false;
    }

    bool isOnPage(int chapter) const
    {
        return showsText(game.core.i18n.getString(fmt::format("chap_{}", chapter))) &&
               platform.display.contentBounds().contains(
                   menus::levelButton(*this, {chapter, 1}).contentBounds().centre());
    }

    void master(AbilityId attack)
    {
        save.unlockAbility(attack);
        game.data.vbDataController.updateAbilityXp(attack, 10'000);
    }

    /// Runs a statement behind the game's back.
    void sql(const std::string& statement) const { SqlDatabase(saveFile()).execute(statement); }
    std::filesystem::path saveFile() const { return platform.directories.documents / "data.db"; }

    DataAccessor& save = game.data.dataAccessor;
};

TEST_F(Map, ANewPlayerCanPlayOneLevelBuyTheNextAndGoNoFurther)
{
    visit();
    EXPECT_EQ(faces(1), "PF............");
    EXPECT_FALSE(turn("p1_btn_prev.png"));
    EXPECT_TRUE(turn("p1_btn_next.png"));
    EXPECT_TRUE(isOnPage(1));
    EXPECT_EQ(backend.mixer().timesPlayed("levelSelect_1"), 1);

    tapLevel({1, 3});
    tapLevel({1, 3});
    EXPECT_EQ(backend.mixer().timesPlayed("lock_closed"), 2);

    save.addSynapses(game.data.gameMap.node({1, 2}).unlock_cost - 1);
    tapLevel({1, 2});
    tapImage("p1_btnconfirm.png");
    frames(kFramesToUnlock);
    EXPECT_EQ(faces(1), "PF............");
}

TEST_F(Map, ABoughtLevelPutsTheNextOnSaleAtOnceAndBringsItsCreatureWhenItsPadlockIsOff)
{
    save.unlockLevel({1, 2});
    visit();
    buy({1, 3});
    EXPECT_EQ(save.getSynapses(), 0);
    EXPECT_EQ(faces(1), "PP.F..........");

    tapLevel({1, 3});
    EXPECT_FALSE(find<Popup>() || platform.scenes.isChanging());
    frames(kFramesToUnlock);
    EXPECT_EQ(faces(1), "PPPF..........");
    EXPECT_TRUE(find<NewVaskBimble>());
    EXPECT_TRUE(game.data.vbDataController.isOwned(CreatureId::Barka));
}

TEST_F(Map, LeavingDuringThePadlocksAnimationPostponesTheGrantAndItsFanfare)
{
    save.unlockLevel({1, 2});
    visit();
    buy({1, 3});
    frames(31);
    pressBackKey();
    menus::arriveAt(*this, SceneId::IntroGame);
    EXPECT_FALSE(game.data.vbDataController.isOwned(CreatureId::Barka));

    visit();
    EXPECT_TRUE(find<NewVaskBimble>());
    EXPECT_EQ(game.core.audio.lastMusic(), "music/newvask");
    EXPECT_EQ(menus::closePopups(*this), 1);
    EXPECT_EQ(game.core.audio.lastMusic(), "music/levelSelect_1");
    visit();
    EXPECT_FALSE(find<Popup>());
}

TEST_F(Map, NoGrantIsSpentOnAMapThatIsSlidingAway)
{
    save.unlockLevel({1, 2});
    visit();
    buy({1, 3});
    frames(37);
    ASSERT_FALSE(find<Popup>());
    pressBackKey();
    menus::arriveAt(*this, SceneId::IntroGame);
    visit();
    EXPECT_TRUE(find<NewVaskBimble>());
}

TEST_F(Map, BuyingAChaptersLastLevelOpensTheNextPage)
{
    save.unlockLevel({1, 13});
    visit();
    buy({1, 14});
    turn("p1_btn_next.png");
    EXPECT_TRUE(isOnPage(2));
    EXPECT_EQ(faces(2), "F............");
    EXPECT_EQ(game.core.audio.lastMusic(), "music/levelSelect_2");
}

TEST_F(Map, OpensOnTheLastChapterReachedAndThenWhereItWasLeft)
{
    for (const LevelId level : {LevelId{2, 4}, {3, 1}, {4, 1}, {5, 1}})
        save.unlockLevel(level);
    visit();
    EXPECT_TRUE(isOnPage(5));
    EXPECT_FALSE(turn("p1_btn_next.png"));

    turn("p1_btn_prev.png", 0);
    game.core.events.prevChapter.trigger(); // Lost: it comes during the slide.
    frames(kFramesToSlide);
    visit();
    EXPECT_TRUE(isOnPage(4));

    turn("p1_btn_prev.png");
    EXPECT_FALSE(find<Popup>());
    turn("p1_btn_prev.png");
    EXPECT_TRUE(find<NewGadget>());
}

TEST_F(Map, RowsOfLevelsThatTheMapLacksStayInTheSaveUnread)
{
    struct Case {
        std::vector<std::string_view> rows;
        int page;
    };
    // Such as a later version may write.
    for (const auto& [rows, page] : {Case{{"6_1", "7_1", "1_15"}, 1}, Case{{"2_1", "3_1", "4_1", "5_1", "6_2"}, 5}}) {
        for (const std::string_view row : rows)
            sql(fmt::format("INSERT INTO Levels VALUES ('{}', 1, 3)", row));
        goTo(SceneId::Loading, {.ecran = SceneId::IntroGame});
        menus::arriveAt(*this, SceneId::IntroGame);
        game.core.run.LevelSelectorChapter = 0; // as on a launch
        visit();
        EXPECT_TRUE(isOnPage(page));
        turn("p1_btn_next.png");
        EXPECT_TRUE(isOnPage(page));
    }
    EXPECT_EQ(save.getLastLevelId(), (LevelId{5, 1}));
    EXPECT_EQ(SqlDatabase(saveFile()).query("SELECT id FROM Levels WHERE id IN ('6_1', '7_1', '1_15')").size(), 3U);
}

TEST_F(Map, APurchaseRefreshesItsPageOnlyWhenThePageIsBuilt)
{
    visit();
    find<LevelSelect>()->add_level({3, 2});
    EXPECT_TRUE(isOnPage(1));
    EXPECT_EQ(faces(1), "PF............");
}

TEST_F(Map, AFileThatAnotherProgramLocksShowsLockedUntilItIsFreeAndIsLeftAsItWas)
{
    save.unlockLevel({1, 2});
    save.unlockLevel({1, 3}); // As when the map was left during its padlock's animation: Barka is still to come.
    SqlDatabase other(saveFile());
    other.execute("BEGIN EXCLUSIVE");
    visit();
    EXPECT_EQ(faces(1), "..............");
    tapLevel({1, 1});
    EXPECT_EQ(backend.mixer().timesPlayed("lock_closed"), 1);
    frames(3 * kFramesPerSecond);
    EXPECT_EQ(faces(1), "..............");
    EXPECT_FALSE(find<Popup>());

    other.execute("ROLLBACK");
    EXPECT_TRUE(runUntil([&] { return faces(1) == "PPPF.........."; }, kFramesPerSecond));
    EXPECT_TRUE(isOnPage(1));
    EXPECT_TRUE(game.data.vbDataController.isOwned(CreatureId::Barka));
    EXPECT_EQ(menus::closePopups(*this), 1);
    frames(3 * kFramesPerSecond);
    EXPECT_FALSE(find<Popup>());
    EXPECT_EQ(faces(1), "PPPF..........");
    EXPECT_EQ(backend.log().timesSaid("SQLLite error"), 1);
}

TEST_F(Map, APageRefreshedWhileAnotherProgramLocksTheFileReadsItAgainOnceItIsFree)
{
    visit();
    ASSERT_EQ(faces(1), "PF............");
    save.unlockLevel({1, 2});
    SqlDatabase other(saveFile());
    other.execute("BEGIN EXCLUSIVE");
    find<LevelSelect>()->add_level({1, 2});
    EXPECT_EQ(faces(1), "PF............");

    other.execute("ROLLBACK");
    EXPECT_TRUE(runUntil([&] { return faces(1) == "PPF..........."; }, kFramesPerSecond));
}

TEST_F(Map, EachArrivalTellsOnePieceOfNewsAndNeverTwice)
{
    save.grantVaskBimble(CreatureId::Barka);
    master(AbilityId::attack(CreatureId::Crunch, 1));
    master(AbilityId::attack(CreatureId::Barka, 1));
    save.unlockLevel({2, 2});
    save.addSynapses(200);
    game.core.run.ChapterCompleted = 1;

    visit();
    EXPECT_TRUE(find<ChapterCompletePopup>());
    EXPECT_EQ(menus::closePopups(*this), 1);
    visit();
    EXPECT_TRUE(find<SimplePopup>());
    EXPECT_EQ(menus::closePopups(*this), 1);
    menus::arriveAt(*this, SceneId::BigBook);
    for (int creatures = 0; creatures < 2; ++creatures) {
        visit();
        EXPECT_TRUE(find<MasteryPopup>());
    }
    visit();
    EXPECT_FALSE(find<Popup>());
}

TEST_F(Map, TheDefenceHintIsOnlyForWhoeverCanPayAndHasNoSecondDefence)
{
    save.unlockLevel({2, 2});
    save.addSynapses(199);
    visit();
    EXPECT_FALSE(find<Popup>());

    save.addSynapses(1);
    save.unlockAbility(AbilityId::defence(CreatureId::Crunch, 2));
    visit();
    EXPECT_FALSE(find<Popup>());
}

TEST_F(Map, AScreenReachedDuringADragStillLetsNoTapThroughItsPopups)
{
    // What a creature's drag leaves behind when the level is quit before the finger is lifted.
    game.core.touchInteraction.stopPropagation = false;
    visit();
    tapImage("p1_btn_help.png");
    ASSERT_TRUE(find<SimplePopup>());
    tapLevel({1, 1});
    EXPECT_FALSE(platform.scenes.isChanging());
    EXPECT_TRUE(find<SimplePopup>());
}

TEST_F(Map, EveryGearOfAChapterEarnsItsAchievementWithoutAPurchase)
{
    for (const MapNode& node : game.data.gameMap.chapter(1))
        save.completeLevel(node.id, node.id.number == 7 ? 2 : 3);
    visit();
    EXPECT_FALSE(save.getAllAchievements().contains("complete_chapter_allGears"));

    save.completeLevel({1, 7}, 3);
    visit();
    EXPECT_TRUE(save.getAllAchievements().contains("complete_chapter_allGears"));
}

} // namespace
} // namespace vb
