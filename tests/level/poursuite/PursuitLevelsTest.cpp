/*
 * Plays the pursuits of the game's own map from start to verdict, where the levels themselves are
 * under test rather than the rules. The list comes from the map's chapters, so a pursuit added
 * there is covered without a change here. Popups are closed as they come, and a Runner or an idle
 * player takes the turns between them.
 */
#include "autoplay/campaign/Runner.h"
#include "interface/modal/Popup.h"
#include "interface/modal/TutoPopup.h"
#include "support/GameTest.h"

namespace vb::test {
namespace {

class PursuitLevelsTest : public GameTest {
protected:
    std::vector<LevelId> pursuits() const
    {
        std::vector<LevelId> ids;
        for (int chapter = 1; chapter <= GameMap::kChapterCount; ++chapter)
            for (const MapNode& node : game.data.gameMap.chapter(chapter))
                if (node.type == LevelType::Pursuit)
                    ids.push_back(node.id);
        return ids;
    }

    // `takeTurn` has to run frames itself: without a popup the loop does nothing else, and would
    // never end.
    Verdict play(LevelId id, const std::function<void()>& takeTurn)
    {
        goTo(SceneId::Poursuite, {.level = id});
        const LevelPoursuite& level = Chase(*this).level();
        while (level.verdict() == Verdict::Undecided)
            find<Popup>() ? Chase(*this).closePopup() : takeTurn();
        // Copied before the quit, since `level` refers to a scene that is about to be left.
        const Verdict verdict = level.verdict();
        game.core.events.onQuitEvent.trigger();
        runUntil([this] { return isAt(SceneId::LevelSelect); });
        return verdict;
    }
};

TEST_F(PursuitLevelsTest, EachIsLostWithoutATouchAndWonWithThreeGearsByAPractisedPlayer)
{
    for (const CreatureId creature : {CreatureId::Barka, CreatureId::Ooble})
        game.data.dataAccessor.grantVaskBimble(creature);
    for (const LevelId id : pursuits()) {
        SCOPED_TRACE(id.dashed());
        EXPECT_EQ(play(id, [this] { frame(); }), Verdict::Lost);
        Runner runner(*this);
        EXPECT_EQ(play(id, [&] { runner.takeTurn(); }), Verdict::Won);
        // A missing record counts as an empty one, so it fails the comparison instead of stopping
        // the test.
        EXPECT_EQ(game.data.dataAccessor.getLevel(id).value_or(LevelRecord{}).best, 3);
    }
}

/// A page that teaches a move must leave time to try it, and no popup may close on a robot about to strike.
TEST_F(PursuitLevelsTest, EveryPopupClosesOnAClearRoad)
{
    constexpr int kAfterAPage = 3 * kFramesPerSecond;
    constexpr int kAfterAnyOther = 2 * kFramesPerSecond;
    for (const CreatureId creature : {CreatureId::Barka, CreatureId::Ooble})
        game.data.dataAccessor.grantVaskBimble(creature);
    for (const LevelId id : pursuits()) {
        SCOPED_TRACE(id.dashed());
        goTo(SceneId::Poursuite, {.level = id});
        Chase chase(*this);
        Runner runner(*this);
        int pages = 0;
        // Ends with the chase as well as with the verdict, so popups that come after the escape
        // are not held to this rule.
        while (chase.level().verdict() == Verdict::Undecided && chase.level().chase() == LevelPoursuite::Chase::On) {
            if (!find<Popup>()) {
                runner.takeTurn();
                continue;
            }
            const bool isPage = find<TutoPopup>() != nullptr;
            pages += isPage ? 1 : 0;
            chase.closePopup();
            // Nobody plays during the wait, so any change of place is a contact with a robot.
            // Another popup cuts the wait short and is examined in its turn.
            const int place = chase.runner().indexPosVB();
            const int leftAlone = isPage ? kAfterAPage : kAfterAnyOther;
            for (int frame = 0; frame < leftAlone && !find<Popup>(); ++frame) {
                this->frame();
                ASSERT_EQ(chase.runner().indexPosVB(), place) << "hit " << frame << " frames after a popup";
            }
        }
        EXPECT_EQ(pages, (id == LevelId{1, 5}) ? 3 : 0);
        game.core.events.onQuitEvent.trigger();
        runUntil([this] { return isAt(SceneId::LevelSelect); });
    }
}

} // namespace
} // namespace vb::test
