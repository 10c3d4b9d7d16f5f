/*
 * Opens a level while a second connection holds the save in an exclusive transaction, once for a
 * battle and once for survival. Let go after a moment, the save still yields the team, with no
 * complaint in the log. Held on, or changed so that the team cannot be read, it sends the player
 * back to the map, with one more logged line for each try.
 */
#include "autoplay/Menus.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

using testing::IsEmpty;

/// Battle and survival alike read the team from the save as they begin.
class HeldSaveTest : public FightTest, public testing::WithParamInterface<LevelId> {
protected:
    // The connection is already open here, for members are built before the constructor's body
    // runs.
    HeldSaveTest() { other.execute("BEGIN EXCLUSIVE"); }

    std::size_t teamOnField() { return fight.level().creatures().size(); }
    long timesLeft() { return backend.log().timesSaid("The team cannot be read from the save"); }

    SqlDatabase other{saveFile()};
};

TEST_P(HeldSaveTest, TheTeamWaitsForASaveThatAnotherProgramHoldsAMoment)
{
    fight.open(GetParam());
    seconds(1.5);
    EXPECT_EQ(teamOnField(), 0U);
    other.execute("COMMIT");
    EXPECT_TRUE(runUntil([&] { return teamOnField() == 1; }));
    // Time for a second reading to show, if the team were put on the field twice.
    seconds(1);
    EXPECT_EQ(teamOnField(), 1U);
    EXPECT_EQ(timesLeft(), 0);
}

TEST_P(HeldSaveTest, ATeamThatCannotBeReadSendsThePlayerBackToTheMap)
{
    fight.open(GetParam());
    EXPECT_TRUE(runUntil([&] { return isAt(SceneId::LevelSelect); }, 10 * kFramesPerSecond));
    EXPECT_EQ(timesLeft(), 1);
    other.execute("ROLLBACK");
    EXPECT_TRUE(runUntil([&] { return menus::levelButton(*this, kFirstLevel).state().isUnlocked; }, kFramesPerSecond))
        << "the map shows the save once it is free";

    // Another program renames what the team is read by, or takes the team away.
    long times = 1;
    for (const std::string change :
         {"ALTER TABLE VaskBimbles RENAME COLUMN xp TO experience", "DELETE FROM VaskBimbles"}) {
        sql(change);
        fight.open(GetParam());
        // No lock has to be waited out here, so three seconds must do where the held save gets
        // ten.
        EXPECT_TRUE(runUntil([&] { return isAt(SceneId::LevelSelect); }, 3 * kFramesPerSecond)) << change;
        EXPECT_EQ(timesLeft(), ++times) << change;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, HeldSaveTest, testing::Values(LevelId{1, 2}, LevelId{1, 7}),
                         [](const auto& level) { return level.param.dashed() == "1-2" ? "Battle" : "Survival"; });

} // namespace
} // namespace vb::test
