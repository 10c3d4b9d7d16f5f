#include "autoplay/campaign/Runner.h"
#include "interface/modal/Popup.h"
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

    Verdict play(LevelId id, const std::function<void()>& takeTurn)
    {
        goTo(SceneId::Poursuite, {.level = id});
        const LevelPoursuite& level = Chase(*this).level();
        while (level.verdict() == Verdict::Undecided)
            find<Popup>() ? Chase(*this).closePopup() : takeTurn();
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
        EXPECT_EQ(game.data.dataAccessor.getLevel(id).value_or(LevelRecord{}).best, 3);
    }
}

} // namespace
} // namespace vb::test
