/*
 * Checks that no creature drops out of view while fights are played, by asking Sightings for the
 * lost ones and gathering a line of text for each. One test looks at the pictures that the fight
 * tour hands over, on tablet and phone; the other plays two battles and looks at every sixth
 * frame. Both also count their looks, since a list of lost creatures stays empty as well when
 * nothing was looked at.
 */
#include "autoplay/tour/Tour.h"
#include "level/bataille/Sightings.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

using testing::IsEmpty;

/// Five looks a second.
constexpr int kFramesBetweenLooks = 6;

TEST(FightStills, NoCreatureIsLostFromViewInAnyFightOfTheTour)
{
    for (const Device& device : {Device::tablet(), Device::phone()}) {
        std::vector<std::string> lost;
        int looked = 0;
        Tour tour(
            [&](HeadlessGame& game, const std::string& picture) {
                ++looked;
                for (const std::string& creature : Sightings(game).lostFromView())
                    lost.push_back(picture + ": " + creature);
            },
            device);
        EXPECT_THAT(tour.run("fight"), IsEmpty());
        EXPECT_GT(looked, 30);
        EXPECT_THAT(lost, IsEmpty()) << device.model;
    }
}

/// The most crowded battles of the campaign, played by touches for a while.
class CrowdedBattleTest : public FightTest {
protected:
    CrowdedBattleTest()
    {
        for (const CreatureId creature : kCreatures) {
            fight.recruit(AbilityId::attack(creature, 2));
            game.data.vbDataController.updateVbXp(creature, 4000);
        }
    }
};

TEST_F(CrowdedBattleTest, NoCreatureIsLostFromViewWhileItIsPlayed)
{
    constexpr int kSeconds = 40;
    for (const LevelId level : {LevelId{2, 4}, LevelId{5, 1}}) {
        SCOPED_TRACE(level.dashed());
        fight.open(level);
        int frame = 0;
        int looks = 0;
        std::vector<std::string> lost;
        fight.playUntil(
            [&] {
                if (++frame % kFramesBetweenLooks == 0) {
                    ++looks;
                    for (const std::string& creature : Sightings(*this).lostFromView())
                        lost.push_back(fmt::format("frame {}: {}", frame, creature));
                }
                // Never true: the condition is only a hook for the looks and does not stop the
                // play.
                return false;
            },
            kSeconds);
        // At 30 frames a second, 40 seconds give 1200 frames and 200 looks; more than 100 must
        // have been made.
        EXPECT_GT(looks, kSeconds * kFramesPerSecond / kFramesBetweenLooks / 2);
        EXPECT_THAT(lost, IsEmpty());
    }
}

} // namespace
} // namespace vb::test
