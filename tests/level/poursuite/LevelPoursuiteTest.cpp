/*
 * Plays pursuits frame by frame and checks how jumps, stomps, hits, pauses and popups decide them.
 * A road is a string of enemy tags; PursuitTest opens it, taps or holds through `chase`, and reads
 * the result from the level's verdict and from the runner's place. That place, indexPosVB, runs
 * through the tests: it is 3 at the start, a hit takes one off, a stomp moves the runner forward
 * until the foremost place, and a hit taken at place 1 gets the runner caught.
 */
#include "level/poursuite/LevelPoursuite.h"

#include "autoplay/Chase.h"
#include "interface/HeaderBar.h"
#include "level/hud/EndGamePopup.h"
#include "play/machine/ItemBonus.h"
#include "play/machine/Projectile.h"
#include "play/machine/VaskTrackerPoursuite.h"
#include "support/KitTest.h"

#include <limits>

namespace vb::test {
namespace {

using Outcome = LevelPoursuite::Chase;

/// How far ahead of the runner a standing robot is when a tap clears it, and when a tap lands on it.
constexpr float kHopOver = 170;
// The same tap serves both distances: begun at 170 its arc passes above the robot, begun at 270 it
// is coming down when the two meet. They hold for the speed of the test road, so another jump
// height or road speed needs other values.
constexpr float kHopOnto = 270;

std::string robot(int position, std::string_view kind = "vt_1", std::string_view settings = "")
{
    // The settings go in as they are, as further attributes of the tag: robot(250) gives position
    // 250 and kind vt_1 with nothing after it.
    return fmt::format(R"(<enemy position="{}" vt_id="{}" {}/>)", position, kind, settings);
}

std::string kettles(int count, int apart = 900)
{
    // kettles(3, 320) puts robots at 0, 320 and 640. A count of 0 gives an empty string.
    std::string enemies;
    for (int i = 0; i < count; ++i)
        enemies += robot(i * apart);
    return enemies;
}

class PursuitTest : public KitTest {
protected:
    // Tests that need another creature, or something done between the opening and the start, call
    // `chase` directly instead.
    void begin(const std::string& enemies, int maxHits = 0)
    {
        chase.open(enemies, CreatureId::Crunch, maxHits);
        chase.start();
    }

    LevelPoursuite& level() const { return chase.level(); }
    PersoPoursuite& runner() const { return chase.runner(); }

    template <class T>
    std::vector<T*> all() const
    {
        // The field owns the machines and may drop one in the course of a frame, so ask again
        // after running frames rather than keep the pointers.
        return level().field().machines.list<T>();
    }

    /// Runs to the end of the jump, and tells how high it went.
    float land()
    {
        float apex = 0;
        runUntil([&] {
            // The height is taken before the landing is tested, so the last frame counts too. The
            // jump must already be under way, or the wait ends at its first look.
            apex = std::max(apex, runner().altitude());
            return !runner().jumpEnCours;
        });
        return apex;
    }

    void hopAt(float distance)
    {
        // A failed ASSERT leaves this function, not the test that called it, which goes on without
        // the hop.
        ASSERT_TRUE(chase.approach(distance));
        chase.jump(Chase::kTap);
        land();
    }

    bool reach(Verdict verdict)
    {
        runUntil([&] { return level().verdict() != Verdict::Undecided; });
        // False as well when the wait runs out, since the verdict is then still Undecided.
        return level().verdict() == verdict;
    }

    void pauseAndResume()
    {
        pressBackKey();
        // A second under the popup gives whatever wrongly goes on there the time to show.
        frames(kFramesPerSecond);
        tapImage("btnresume_en.png");
    }

    Chase chase{*this};
};

TEST_F(PursuitTest, TheShortestTapClearsAKettleAndAHoldIsMuchHigherButStaysOnScreen)
{
    begin(kettles(2, 3000));
    chase.approach(kHopOver);
    chase.jump(1);
    const float hop = land();
    // Still the starting place: a hit would have lowered it and a stomp raised it, so the kettle
    // was passed without contact.
    EXPECT_EQ(runner().indexPosVB(), 3);
    EXPECT_EQ(runner().nmbHits(), 0);

    // The button stays down until the landing, which gives the full height. The second kettle is
    // 3000 further on, out of the way of this jump.
    chase.press();
    const float held = land();
    EXPECT_GT(held, hop + 100);
    constexpr float kTallestCreature = 188;
    // `plancher` is the height of the floor on the screen, so the feet's altitude plus the tallest
    // creature must stay below it for the head to remain in view.
    EXPECT_LT(held + kTallestCreature, level().config().plancher);
    EXPECT_NEAR(runner().altitude(), 0, 1);
}

TEST_F(PursuitTest, AHighJumpIsNotLostBehindTheCounter)
{
    begin(kettles(2, 3000));
    const HeaderBar& header = level().hud().headerBar();
    chase.press();
    float faintest = 1;
    runUntil([&] {
        // The counter fades while the runner is up there, so its lowest alpha over the whole jump
        // is kept; ten frames after the landing it must be opaque again.
        faintest = std::min(faintest, header.counter().alpha);
        return !runner().jumpEnCours;
    });
    chase.lift();
    EXPECT_LT(faintest, 0.5);
    frames(10);
    EXPECT_EQ(header.counter().alpha, 1);
}

class StompWordTest : public PursuitTest, public testing::WithParamInterface<CreatureId> {};

// From a tap and from a held jump, which stomps high; a chain of kettles moves the runner on three times.
TEST_P(StompWordTest, RisesClearOfTheRunnerAndOfTheHud)
{
    chase.open(kettles(3, 320) + robot(3000), GetParam());
    chase.start();
    const HeaderBar& header = level().hud().headerBar();
    // Keeps the words already met, so that one word seen in many frames is entered once. A handle
    // is tested before use, because its word may have left the layer since.
    std::vector<Handle<const DisplayObject>> words;
    int looked = 0;
    const auto watch = [&] {
        for (const auto& child : level().field().gameLayer.children())
            if (const auto* text = dynamic_cast<const Text*>(child.get());
                text && text->text() == this->text("effect_bonusXP") &&
                std::ranges::find(words, text, [](const auto& word) { return word.get(); }) == words.end())
                words.emplace_back(*text);
        for (const auto& word : words)
            if (word && word->alpha > 0) {
                const Bounds box = word->contentBounds();
                EXPECT_FALSE(box.overlaps(runner().anim().contentBounds())) << looked;
                // Heights grow downwards on the screen, so a top edge greater than the header's
                // bottom edge means that the word is wholly below the header.
                EXPECT_GT(box.yMin, header.contentBounds().yMax) << looked;
                EXPECT_FALSE(box.overlaps(header.purseBounds())) << looked;
                // Counts one look per visible word and frame: two words in the same frame add two.
                ++looked;
            }
    };
    ASSERT_TRUE(chase.approach(kHopOnto));
    chase.jump(Chase::kTap);
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame, this->frame())
        watch();
    EXPECT_EQ(runner().nmbHits(), 3);

    // A held jump stays up longer and so covers more road, hence a start from 420 instead of 270.
    ASSERT_TRUE(chase.approach(kHopOnto + 150));
    chase.press();
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame, this->frame())
        watch();
    chase.lift();
    EXPECT_EQ(runner().nmbHits(), 4);
    EXPECT_EQ(words.size(), 4U);
    // Without this the test could pass on words that were hardly ever visible: four words must
    // average more than 20 frames in sight.
    EXPECT_GT(looked, 4 * 20);
}

INSTANTIATE_TEST_SUITE_P(EachRunner, StompWordTest, testing::ValuesIn(kCreatures),
                         [](const auto& info) { return std::string(keysOf(info.param).name); });

TEST_F(PursuitTest, OneTapStartsAChainOfStompsThatEndsAtTheForemostPlace)
{
    begin(kettles(5, 320));
    // No second tap follows. The rebound from a kettle carries the runner to the next, 320 further
    // on, until the five are stomped.
    hopAt(kHopOnto);
    frames(15);
    EXPECT_EQ(runner().nmbHits(), 5);
    EXPECT_FLOAT_EQ(runner().position().x, PersoPoursuite::posVb.back());
}

TEST_F(PursuitTest, AHitCostsAPlaceAndProtectsForASecond)
{
    begin(robot(0) + robot(250) + robot(900));
    ASSERT_TRUE(runUntil([&] { return runner().invincible; }));
    // The 40 samples must find the flash on in 11 to 24 of them, so neither a steady overlay nor a
    // brief blink passes.
    int flashing = 0;
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_EQ(runner().anim().alpha, 1) << "it stays solid, never a ghost over what it runs past";
        flashing += runner().anim().drawnOver != nullptr;
        frames(1);
    }
    EXPECT_GT(flashing, 10);
    EXPECT_LT(flashing, 25) << "it flashes on and off";
    EXPECT_FALSE(runner().invincible);
    EXPECT_EQ(runner().anim().drawnOver, nullptr);
    // Place 2, after one hit. The robot at 250 went by during the protection and cost nothing; the
    // one at 900 then takes the runner to place 1, at 150.
    EXPECT_FLOAT_EQ(runner().position().x, 200);
    frames(40);
    EXPECT_FLOAT_EQ(runner().position().x, 150);
}

class PursuitGearsTest : public PursuitTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PursuitGearsTest, StompsEarnTheGearsAndTheWinIsPaidOnce)
{
    const auto [stomps, gears] = GetParam();
    const int balance = save.getSynapses();
    begin(kettles(5), 5);
    // The first `stomps` robots are landed on and the others jumped over, so none of the five hits
    // the runner: {2, 2} is two stomps, then three hops.
    for (int i = 0; i < 5; ++i)
        hopAt(i < stomps ? kHopOnto : kHopOver);
    ASSERT_TRUE(reach(Verdict::Won));
    frames(10);
    EXPECT_FALSE(find<EndGamePopup>());
    chase.closePopup();
    // Ten seconds in which a second end popup or a second payment of the 30 synapses would appear.
    frames(10 * kFramesPerSecond);
    EXPECT_EQ(findAll<EndGamePopup>().size(), 1U);
    EXPECT_EQ(save.getLevel(level().id())->best, gears);
    EXPECT_EQ(save.getSynapses(), balance + 30);
    EXPECT_TRUE(backend.log().missingAssets.empty());
}

INSTANTIATE_TEST_SUITE_P(OfFive, PursuitGearsTest,
                         testing::Values(std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 2}, std::pair{4, 3}));

TEST_F(PursuitTest, APopupAtAnyMomentOfTheCatchDoesNotRestartTheChase)
{
    // Fourteen rounds, with the pause 0, 3, 6 and so on up to 39 frames after the catch. Each goes
    // back to the level selection so that the next starts afresh.
    for (int wait = 0; wait < 40; wait += 3) {
        SCOPED_TRACE(wait);
        begin(kettles(4, 600));
        ASSERT_TRUE(runUntil([&] { return level().isCaught(); }));
        const double caughtAt = level().distance();
        frames(wait);
        pauseAndResume();
        // A tap after the catch must do nothing: the road runs on by less than 120 and the runner
        // stays on the ground.
        chase.jump(Chase::kTap);
        ASSERT_TRUE(reach(Verdict::Lost));
        EXPECT_LT(level().distance() - caughtAt, 120);
        EXPECT_NEAR(runner().altitude(), 0, 1);
        EXPECT_TRUE(showsText(text("defeat_poursuite_crunch")));
        tapImage("btnlevelselect_en.png");
        ASSERT_TRUE(runUntil([&] { return isAt(SceneId::LevelSelect); }));
    }
}

TEST_F(PursuitTest, ARunnerHitInTheAirAtTheLastPlaceIsCaughtOnLanding)
{
    // The two kettles take the runner from place 3 to place 1, where the fragment of the third
    // robot is the hit that decides.
    begin(kettles(2, 600) + robot(1500, "vt_12", R"(scrapAngle="25" scrapDispersion="5")"));
    ASSERT_TRUE(runUntil([&] { return !all<Projectile>().empty(); }));
    ASSERT_EQ(runner().indexPosVB(), 1);
    frames(8);
    chase.jump(Chase::kHold);
    ASSERT_TRUE(runUntil([&] { return runner().invincible; }, 20));
    // Still in the air, the runner is hit but not yet caught; the catch has to wait for the
    // ground.
    EXPECT_FALSE(level().isCaught());
    ASSERT_TRUE(runUntil([&] { return level().isCaught(); }, 30));
    EXPECT_NEAR(runner().altitude(), 0, 1);
    EXPECT_TRUE(reach(Verdict::Lost));
}

TEST_F(PursuitTest, ACatchJustBeforeTheFinishIsNoWin)
{
    // Three hits, from place 3 down to the catch, and the third comes from the last robot of the
    // road. The finish is then so near that a win could follow if the catch did not rule it out.
    begin(kettles(3, 600));
    ASSERT_TRUE(reach(Verdict::Lost));
    frames(10 * kFramesPerSecond);
    EXPECT_EQ(level().state(), StateId::Pause);
    EXPECT_FALSE(find<EndGamePopup>());
}

TEST_F(PursuitTest, ASlowFragmentOutlivesItsRobotButBringsNoCatchOnceChangHasGivenUp)
{
    begin(kettles(2, 600) + robot(1500, "vt_12", R"(scrapSpeed="170" scrapAngle="0" scrapDispersion="1")"));
    ASSERT_TRUE(runUntil([&] { return level().chase() == Outcome::Escaped; }));
    // At place 1 this hit would normally mean a catch. The chase is already Escaped and no robot
    // is left, so the win must stand.
    ASSERT_EQ(runner().indexPosVB(), 1);
    ASSERT_TRUE(all<VaskTrackerPoursuite>().empty());
    ASSERT_TRUE(runUntil([&] { return runner().invincible; }, 50));
    EXPECT_TRUE(reach(Verdict::Won));
}

TEST_F(PursuitTest, APauseHoldsEverybodyWhereverItFalls)
{
    chase.open(robot(0, "vt_2") + robot(100, "vt_6") + robot(200, "vt_12"));
    pauseAndResume();
    chase.start();
    const auto places = [&] {
        std::vector<Vector2D> found;
        for (const Machine* machine : all<Machine>())
            found.push_back(machine->position());
        return found;
    };
    // Every round moves the chase on by a jump, then pauses it at another moment. Positions are
    // compared exactly, so the slightest drift under the popup fails.
    while (level().chase() == Outcome::On) {
        chase.jump(7);
        pressBackKey();
        const auto before = places();
        frames(kFramesPerSecond);
        ASSERT_EQ(places(), before);
        tapImage("btnresume_en.png");
    }
    EXPECT_TRUE(reach(Verdict::Won));
}

TEST_F(PursuitTest, APauseDuringTheSlideInHoldsTheEntry)
{
    kit.transition.toScreen(SceneId::Poursuite, {.level = {1, 5}});
    ASSERT_TRUE(runUntil([&] { return find<Hud>() != nullptr; }));
    // Makes sure that the key is pressed while the scenes are still changing, which is the case
    // under test.
    ASSERT_TRUE(platform.scenes.isChanging());
    pressBackKey();
    frames(5 * kFramesPerSecond);
    EXPECT_EQ(findAll<Popup>().size(), 1U);
    EXPECT_EQ(level().state(), StateId::VBEntry);

    // Being shown does not give the back key back under the popup.
    ASSERT_TRUE(isAt(SceneId::Poursuite));
    pressBackKey();
    frame();
    EXPECT_EQ(findAll<Popup>().size(), 1U);
    tapImage("btnresume_en.png");
    EXPECT_EQ(find<Popup>(), nullptr);
    // Once resumed, the back key must work again and open a new popup.
    pressBackKey();
    frame();
    EXPECT_EQ(findAll<Popup>().size(), 1U);
}

TEST_F(PursuitTest, TheFirstPursuitShowsItsThreePagesOnAClearRoad)
{
    goTo(SceneId::Poursuite, {.level = {1, 5}});
    chase.start();
    for (const auto& [page, robotsBefore] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 2}}) {
        // No stomp before the first page, one before the second and two more before the third.
        for (int i = 0; i < robotsBefore; ++i)
            hopAt(kHopOnto - 20);
        ASSERT_TRUE(runUntil([&] { return find<TutoPopup>() != nullptr; }));
        EXPECT_TRUE(showsText(text(fmt::format("tuto_poursuite_{}", page))));
        EXPECT_FALSE(runner().jumpEnCours);
        chase.closePopup();
    }
}

// The first pursuit leaves a new player time to choose the moment of each hop: after every landing, the next kettle
// is still further off than the distance from which a hop lands on it, unless the rebound itself lands on it. So
// a tap that comes a moment late, or one lost while she is still falling, costs nothing.
TEST_F(PursuitTest, TheFirstPursuitLeavesTimeToHopAfterEveryLanding)
{
    // Its road is slower than the test road, so a kettle is hopped onto from nearer.
    constexpr float kHopOntoHere = kHopOnto - 30;
    const auto nearestAhead = [&] {
        // Stays at the largest float when no living robot is ahead, so the check after the last
        // landing passes.
        float nearest = std::numeric_limits<float>::max();
        for (const VaskTrackerPoursuite* robot : level().field().machines.listAlive<VaskTrackerPoursuite>())
            if (const float ahead = robot->position().x - runner().position().x; ahead > 0)
                nearest = std::min(nearest, ahead);
        return nearest;
    };
    goTo(SceneId::Poursuite, {.level = {1, 5}});
    chase.start();
    int place = runner().indexPosVB();
    while (level().verdict() == Verdict::Undecided) {
        if (find<Popup>()) {
            chase.closePopup();
        } else if (nearestAhead() <= kHopOntoHere) {
            // Taps as soon as a kettle is within 240, then asks that the next be further than 240
            // at the landing. A place that goes down means that a kettle struck first.
            chase.jump(Chase::kTap);
            land();
            if (level().verdict() == Verdict::Undecided) {
                ASSERT_GT(nearestAhead(), kHopOntoHere) << "landed after " << runner().nmbHits() << " stomps";
            }
        } else {
            frame();
        }
        ASSERT_GE(runner().indexPosVB(), place) << "bumped after " << runner().nmbHits() << " stomps";
        place = runner().indexPosVB();
    }
    EXPECT_EQ(level().verdict(), Verdict::Won);
    EXPECT_EQ(runner().nmbHits(), 22) << "every kettle stomped";
}

TEST_F(PursuitTest, TheLandscapeLeavesNoGapOnTheWidestScreen)
{
    constexpr float kWidest = VaskTrackerPoursuite::kSpawnX;
    begin(robot(20000) + robot(21000));
    for (int i = 0; i < 700; ++i) {
        // Every fiftieth frame lasts 400 ms, a jolt that moves the landscape far in one step,
        // where a gap would be likeliest.
        frame(i % 50 == 0 ? 400 : kFrameMs);
        const Bounds row = level().landscape().contentBounds();
        ASSERT_LE(row.xMin, 0);
        ASSERT_GE(row.xMax, kWidest);
        // The row must also not grow without end as the road goes by: it stays narrower than 4089.
        ASSERT_LT(row.xMax - row.xMin, 3 * 1363);
    }
}

TEST_F(PursuitTest, APickupVanishesWhenTheRunnerTouchesIt)
{
    begin(kettles(2));
    Playfield& field = level().field();
    // 280 above the runner: out of reach for the five frames on the ground, and met by the held
    // jump.
    field.machines.add<ItemBonus>(field, FactoryEntry{.graphics = "bouffe_crunch"},
                                  runner().position() - Vector2D{0, 280});
    frames(5);
    EXPECT_EQ(all<ItemBonus>().size(), 1U);
    chase.jump(Chase::kHold);
    EXPECT_TRUE(all<ItemBonus>().empty());
}

} // namespace
} // namespace vb::test
