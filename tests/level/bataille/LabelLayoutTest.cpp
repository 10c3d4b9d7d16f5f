/*
 * Checks that the life bars and marks over fighters' heads neither overlap, cover a face nor get
 * cut by the screen, and that they move and vanish calmly. The first tests play whole tours and
 * levels and count the faults reported. The others put fighters at measured places and follow
 * single bars: headLabels().bar is where a bar would stand by itself, lifeBar()->contentBounds()
 * where it is drawn, and headLabelsOffset() how far it was moved. They run a frame or more after a
 * move before they read its effect.
 */
#include "autoplay/LabelCensus.h"
#include "autoplay/tour/Tour.h"
#include "level/bataille/Faces.h"
#include "play/machine/HpBar.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

// The phone's are held to the same by the tour that the checks run, which fails on such a picture.
TEST(TourLabelsTest, NoPictureOfPlayOnTheTabletShowsBarsThatOverlapOrCoverAFaceOrABarOrMarkCutByTheScreen)
{
    // Declared before the tour, so that the directory outlasts it.
    const TemporaryDirectory pictures;
    Tour tour(pictures.path(), Device::tablet());
    for (const std::string_view leg : {"fight", "pursuit"})
        tour.run(leg);
    for (const auto& [picture, faults] : tour.labelFaults())
        ADD_FAILURE() << picture << ": " << faults.overlaps << " overlaps, " << faults.faces << " faces covered and "
                      << faults.cuts << " cuts, first " << faults.first;
}

/// The levels whose waves bring the most robots at once, played to their end on the shorter screen.
class CrowdedLevelTest : public FightTest, public testing::WithParamInterface<LevelId> {
protected:
    CrowdedLevelTest() : FightTest(Device::phone()) {}
};

TEST_P(CrowdedLevelTest, NoFrameShowsBarsThatOverlapOrCoverAFaceOrABarOrMarkCutByTheScreen)
{
    for (const CreatureId creature : kCreatures) {
        fight.recruit(AbilityId::attack(creature, 2));
        game.data.vbDataController.updateVbXp(creature, 4000);
    }
    fight.open(GetParam());
    int framesSeen = 0;
    int framesWithOverlaps = 0;
    int framesWithFaces = 0;
    int framesWithCuts = 0;
    std::string first;
    // Built after the counters that the callback holds by reference, and so destroyed before them.
    const Owner watch;
    // After the level's own work at the end of each frame, as the frame is drawn.
    kit.core.scheduler.addToEnd(watch, [&] {
        const LabelFaults faults = labelFaults(machines(), kit.core.spriteManager, platform.display);
        ++framesSeen;
        framesWithOverlaps += faults.overlaps > 0 ? 1 : 0;
        framesWithFaces += faults.faces > 0 ? 1 : 0;
        framesWithCuts += faults.cuts > 0 ? 1 : 0;
        // Keeps the text of the earliest fault, so that a failure names where the trouble began
        // while the counters tell how many frames had it.
        if (first.empty())
            first = faults.first;
    });
    ASSERT_TRUE(fight.playUntil([&] { return fight.level().verdict() != Verdict::Undecided; }));
    // That is 900 frames. Were the level over at once, the counters would stay at zero and prove
    // nothing.
    ASSERT_GT(framesSeen, 30 * kFramesPerSecond) << "a level of crowds is not over so soon";
    EXPECT_EQ(framesWithOverlaps, 0) << first;
    EXPECT_EQ(framesWithFaces, 0) << first;
    EXPECT_EQ(framesWithCuts, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(Levels, CrowdedLevelTest,
                         testing::Values(LevelId{2, 4}, LevelId{3, 7}, LevelId{5, 1}, LevelId{5, 13}),
                         [](const auto& level) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the level 2-4 becomes Level2_4.
                             return fmt::format("Level{}_{}", level.param.chapter, level.param.number);
                         });

/// Two robots of the same height that walk up beside each other, and one that walks away again.
class NeighboursTest : public EmptyFieldTest {
protected:
    static constexpr Vector2D kOwnPlace{640, 420};

    NeighboursTest()
    {
        // Out of the way of the robots, which are placed around (640, 420).
        crunch().setPosition({200, 600});
        frame();
    }

    /// How far its bar stands from its own place over the head.
    static float nudgeOf(const Attackable& fighter) { return fighter.headLabelsOffset().y; }

    /// Without a body, so that nothing pushes it from where it is put.
    VaskTracker& ghost(Vector2D at, std::string_view kind = "vt_10")
    {
        VaskTracker& robot = dummy(at, kind);
        robot.destroyPhysicBody();
        return robot;
    }
};

TEST_F(NeighboursTest, ABarMakesRoomAsLittleAsItTakesAndDriftsBackWithoutAJump)
{
    VaskTracker& still = ghost(kOwnPlace);
    VaskTracker& visitor = ghost(kOwnPlace + Vector2D{300, 0});
    frame();
    ASSERT_EQ(nudgeOf(still), 0);
    ASSERT_EQ(nudgeOf(visitor), 0);
    // Thirty steps of 10 cover the 300 between the two, so the visitor ends on the very spot of
    // the other robot.
    for (int step = 0; step < 30; ++step) {
        visitor.setPosition(visitor.position() - Vector2D{10, 0});
        frame();
        EXPECT_FALSE(labelFaults(machines(), kit.core.spriteManager, platform.display).any()) << "at step " << step;
    }
    // Two bars of one height at the same place must shift by about that height to part. The range
    // leaves room for a small gap, but not for a bar thrown far from its robot.
    const float barHeight = still.lifeBar()->height();
    EXPECT_EQ(nudgeOf(still), 0) << "the first laid out keeps its place";
    EXPECT_GT(std::abs(nudgeOf(visitor)), barHeight * 0.9F);
    EXPECT_LT(std::abs(nudgeOf(visitor)), barHeight * 1.5F) << "it moves no further than it takes";

    // The robot goes back by 300 at once, while its bar has to close the offset that is left by
    // less than 1 a frame, and be done within 120 frames.
    visitor.setPosition(kOwnPlace + Vector2D{300, 0});
    float largestStep = 0;
    for (int i = 0; i < 4 * kFramesPerSecond; ++i) {
        const float before = nudgeOf(visitor);
        frame();
        largestStep = std::max(largestStep, std::abs(nudgeOf(visitor) - before));
    }
    EXPECT_EQ(nudgeOf(visitor), 0) << "back over its head";
    EXPECT_LT(largestStep, 1) << "it jumps";
}

TEST_F(NeighboursTest, ABarWhoseOwnPlaceLiesAcrossAFaceMovesOffItOrForARobotWithNoRoomIsNotDrawnAtAll)
{
    struct Case {
        std::string_view name;
        bool creatureInFront;
        std::string_view behind;
        float barTopBelowChin; ///< Where its own place puts the front fighter's bar, against the face behind.
        bool drawn;
    };
    // With its top 8 above the chin, a robot's bar can still move off the face; at 35 it has no
    // room and is hidden. A creature's bar must be drawn in all its cases, so there it has to find
    // a place off the face.
    for (const auto& [name, creatureInFront, behindKind, barTopBelowChin, drawn] :
         {Case{"a robot's over the chin", false, "vt_10", -8, true},
          Case{"a robot's over the eyes", false, "vt_10", -35, false},
          Case{"a creature's over the eyes of a robot behind", true, "vt_10", -35, true},
          Case{"a creature's over a boss's big eye", true, "vt_9", -60, true},
          Case{"a robot's over a boss's big eye", false, "vt_9", -60, false}}) {
        SCOPED_TRACE(name);
        VaskTracker& behind = ghost(kOwnPlace, behindKind);
        Attackable& front = creatureInFront ? static_cast<Attackable&>(crunch()) : ghost(kOwnPlace + Vector2D{0, 200});
        front.setPosition(kOwnPlace + Vector2D{0, 300});
        frame();
        const Bounds face = faceOf(behind);
        const Bounds ownPlace = front.headLabels().bar;
        // Brings the middle of the bar under the middle of the face and its top to the wanted
        // height. A face from 100 to 140 and a bar from 60 to 120 give (240 - 180) / 2 = 30, so
        // the bar then spans 90 to 150; with -35 its top lies 35 above the chin.
        front.setPosition(front.position() + Vector2D{(face.xMin + face.xMax - ownPlace.xMin - ownPlace.xMax) / 2,
                                                      face.yMax + barTopBelowChin - ownPlace.yMin});
        frames(3);
        // The bar's own place must still lie across the face although the drawn bar has moved, or
        // the checks below would pass without a conflict to solve.
        ASSERT_TRUE(front.headLabels().bar.overlaps(face)) << "its own place is across the face";
        EXPECT_EQ(labelFaults(machines(), kit.core.spriteManager, platform.display).faces, 0);
        EXPECT_EQ(front.lifeBar()->shownOpacity(), drawn ? 1 : 0) << "solid where it is drawn, never faint";
        if (drawn) {
            EXPECT_FALSE(front.lifeBar()->contentBounds().overlaps(fight.level().field().gameLayer.toScreen()(face)))
                << "off the face";
        }
        behind.remove();
        if (!creatureInFront)
            front.remove();
        // Crunch stays on the field for the next case, so his bar gets two seconds to settle.
        frames(2 * kFramesPerSecond);
    }
}

TEST_F(NeighboursTest, BarsHoldStillWhileARobotBobsAcrossAFaceAndACreaturesStaysSolid)
{
    // A robot that hops up and down over Crunch's face, and Crunch's bar over the face of a robot behind.
    VaskTracker& behind = ghost(kOwnPlace, "vt_10");
    crunch().setPosition(kOwnPlace + Vector2D{0, 300});
    frame();
    const Bounds face = faceOf(behind);
    const Bounds own = crunch().headLabels().bar;
    // Puts the own place of Crunch's bar 30 above the chin of the robot behind, so that it has to
    // be kept off that face while the hopper disturbs it.
    crunch().setPosition(crunch().position() +
                         Vector2D{(face.xMin + face.xMax - own.xMin - own.xMax) / 2, face.yMax - 30 - own.yMin});
    VaskTracker& hopper = ghost(crunch().position() + Vector2D{0, 40}, "vt_8");
    frames(3);
    const Bounds crunchFace = faceOf(crunch());
    const Vector2D low = hopper.position();
    // At the top of the hop, the own place of the robot's bar begins 6 below the top of Crunch's
    // face. That place moves along with the robot, so the difference between the two tops is the
    // height of the hop.
    const Vector2D high = low + Vector2D{0, crunchFace.yMin - hopper.headLabels().bar.yMin + 6};
    int creatureChanges = 0;
    // Set a second back, so that a change in the very first frame passes: 0 - (-30) = 30.
    int lastCreatureChange = -kFramesPerSecond;
    int robotChanges = 0;
    int lastRobotChange = -kFramesPerSecond;
    float creatureOffset = crunch().headLabelsOffset().y;
    bool robotShows = hopper.lifeBar()->shownOpacity() > 0;
    for (int i = 0; i < 4 * kFramesPerSecond; ++i) {
        hopper.setPosition((i / 6) % 2 == 0 ? high : low); // A hop every fifth of a second.
        frame();
        EXPECT_EQ(labelFaults(machines(), kit.core.spriteManager, platform.display).faces, 0) << "at frame " << i;
        EXPECT_EQ(crunch().lifeBar()->shownOpacity(), 1) << "at frame " << i;
        // A drift of up to 1 a frame is allowed and not counted; more than that is a jump.
        if (std::abs(crunch().headLabelsOffset().y - creatureOffset) > 1) {
            ++creatureChanges;
            EXPECT_GE(i - lastCreatureChange, kFramesPerSecond) << "the creature's bar jumps at frame " << i;
            lastCreatureChange = i;
        }
        creatureOffset = crunch().headLabelsOffset().y;
        if (const bool shows = hopper.lifeBar()->shownOpacity() > 0; shows != robotShows) {
            robotShows = shows;
            ++robotChanges;
            EXPECT_GE(i - lastRobotChange, kFramesPerSecond / 2) << "the robot's bar blinks at frame " << i;
            // Only a return starts the count again. Once back, the bar must stay for at least 15
            // frames before it hides, and its next return is measured from the last one, not from
            // the hiding.
            lastRobotChange = shows ? i : lastRobotChange;
        }
    }
    EXPECT_LE(creatureChanges, 4);
    // One hiding and one return for each of the four seconds make eight changes.
    EXPECT_LE(robotChanges, 4 * 2) << "the robot's bar comes back at most once a second";
}

TEST_F(NeighboursTest, ARobotsBarWithNoRoomBesideACreaturesOwnIsNotDrawnOverTheCreaturesHead)
{
    VaskTracker& robot = ghost(kOwnPlace);
    crunch().setPosition(kOwnPlace + Vector2D{40, 200});
    frame();
    const Bounds own = crunch().headLabels().bar;
    // Both places are read before the move. A creature's bar from 300 to 360 puts the left edge of
    // the robot's at 320, a third of the way in, and its top 6 lower, so that the two are sure to
    // cross.
    const Bounds robots = robot.headLabels().bar;
    // Too low to clear the creature's bar upward within its reach, and below is the creature's face.
    robot.setPosition(robot.position() +
                      Vector2D{own.xMin + own.size().width / 3 - robots.xMin, own.yMin + 6 - robots.yMin});
    frames(3);
    EXPECT_FALSE(labelFaults(machines(), kit.core.spriteManager, platform.display).any())
        << labelFaults(machines(), kit.core.spriteManager, platform.display).first;
    EXPECT_EQ(nudgeOf(crunch()), 0);
    EXPECT_EQ(crunch().lifeBar()->shownOpacity(), 1) << "the creature's own stays as it is";
    EXPECT_EQ(robot.lifeBar()->shownOpacity(), 0) << "it would read as the creature's";
    robot.setPosition(kOwnPlace);
    // After 15 frames in the clear the bar must still be hidden; the 30 that follow make it a
    // second and a half, by when it must be solid again.
    frames(kFramesPerSecond / 2);
    EXPECT_EQ(robot.lifeBar()->shownOpacity(), 0) << "not back before a second";
    frames(kFramesPerSecond);
    EXPECT_EQ(robot.lifeBar()->shownOpacity(), 1) << "back once it has been clear a while";
}

TEST_F(NeighboursTest, ABigRobotNearTheTopKeepsItsBarAndItsDizzyMarksOnTheScreen)
{
    VaskTracker& bomb = ghost({500, 320}, "vt_13");
    afflict(bomb, EffectType::Confuse, 1, 30);
    frames(3);
    // The bounds of the crown are checked below, which means something only while the mark is
    // shown.
    ASSERT_TRUE(bomb.marks().shows(Mark::Confuse));
    // Pushed down, since over the head of so tall a robot its own place is too high for the
    // screen.
    EXPECT_GT(nudgeOf(bomb), 0);
    const Bounds screen = platform.display.contentBounds();
    for (const Bounds box : {bomb.lifeBar()->contentBounds(), bomb.marks().crown().contentBounds()}) {
        EXPECT_GE(box.yMin, screen.yMin);
        EXPECT_LT(box.yMax, screen.yMax);
    }
    EXPECT_LT(bomb.marks().crown().contentBounds().yMax, bomb.lifeBar()->contentBounds().yMin)
        << "the marks stand just above the bar";
}

} // namespace
} // namespace vb::test
