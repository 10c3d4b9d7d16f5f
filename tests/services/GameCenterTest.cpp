/*
 * Checks when an unlocked achievement is only recorded in the save, when it is sent to the game
 * service, and whether a banner goes with it. The service here keeps each sign-in listener until a
 * test answers it, but answers lists and unlocks at once, and notes each unlock as a line such as
 * "xp_all_2 100% banner".
 */
#include "services/GameCenter.h"

#include "support/SaveTest.h"

#include <fmt/core.h>

namespace vb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = SignInAnswer::Outcome;

/// A game service whose sign-ins wait for the test to answer them.
struct StandInService : GameService {
    bool isSupported() const override { return supported; }
    void signIn(const Owner&, const SignInListener& listener) override { signIns.push_back(listener); }
    void loadAchievements(const Owner&, const ListListener& listener) override { listener(known); }

    void unlockAchievement(const Owner&, const AchievementUnlock& unlock, const UnlockListener& listener) override
    {
        received.push_back(fmt::format("{} {}% {}", unlock.identifier, unlock.percentComplete,
                                       unlock.showsCompletionBanner ? "banner" : "quiet"));
        listener(unlock.identifier);
    }

    bool supported = true;
    std::vector<AchievementStatus> known;
    std::vector<SignInListener> signIns;
    std::vector<std::string> received;
};

class GameCenterTest : public test::SaveTest {
protected:
    void signIn(const SignInAnswer& answer)
    {
        // This has to come first, as it adds the listener that the next line answers. Once signed
        // in it adds none.
        gameCenter.startInit();
        service.signIns.back()(answer);
    }

    // Declared before the game center, which is built from both and is destroyed first.
    StandInService service;
    DataAccessor& save = launch().dataAccessor;
    GameCenter gameCenter{service, save, log};
};

TEST_F(GameCenterTest, WithoutAServiceAchievementsAreOnlyRecorded)
{
    service.supported = false;
    gameCenter.startInit();
    gameCenter.unlockAchievement("xp_all_2");
    EXPECT_THAT(save.getAllAchievements(), ElementsAre("xp_all_2"));
    EXPECT_THAT(service.signIns, IsEmpty());
    EXPECT_THAT(service.received, IsEmpty());
}

TEST_F(GameCenterTest, TheBannerShowsOnce)
{
    signIn({Outcome::SignedIn});
    gameCenter.unlockAchievement("xp_all_2");
    gameCenter.unlockAchievement("xp_all_2");
    EXPECT_THAT(service.received, ElementsAre("xp_all_2 100% banner"));
}

TEST_F(GameCenterTest, ASignInQuietlySendsWhatTheServiceMissed)
{
    for (const char* id : {"mastery_12", "mastery_3", "mastery_6"})
        gameCenter.unlockAchievement(id);
    EXPECT_THAT(service.received, IsEmpty());

    // Of the three unlocked, mastery_3 is already complete there and is left out; mastery_6 is
    // known but incomplete and mastery_12 is unknown, so both go. The player never unlocked
    // xp_all_2, so it stays unsent.
    service.known = {{"mastery_3", true}, {"mastery_6", false}, {"xp_all_2", false}};
    signIn({Outcome::SignedIn});
    EXPECT_THAT(service.received, ElementsAre("mastery_12 100% quiet", "mastery_6 100% quiet"));
}

TEST_F(GameCenterTest, SigningInIsTriedAgainUntilItWorks)
{
    for (const Outcome outcome : {Outcome::ShowSignIn, Outcome::Error, Outcome::NotSignedIn}) {
        signIn({outcome, 2, "Cancelled"});
        EXPECT_FALSE(gameCenter.isLogged());
    }
    EXPECT_TRUE(log.said("Cancelled (Code 2)"));
    signIn({Outcome::SignedIn});
    gameCenter.startInit();
    // Three failures and one success make four; the last start finds the player signed in and asks
    // nothing.
    EXPECT_EQ(service.signIns.size(), 4);
}

} // namespace
} // namespace vb
