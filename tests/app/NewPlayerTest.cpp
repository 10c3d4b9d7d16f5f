/*
 * Plays a new player's whole first sitting without a screen, then starts the game again on the
 * same documents to see what was kept. The helpers each carry out one step by touch or back key
 * and mostly wait for the scene it leads to, so they depend on being called from the right scene.
 * The single test chains them, and its second half compares the new run with values noted in the
 * first.
 */
#include "autoplay/Fight.h"
#include "autoplay/Menus.h"
#include "ecran/CreditsColumn.h"
#include "interface/HeaderBar.h"
#include "level/hud/EndGamePopup.h"

#include <gmock/gmock.h>

namespace vb {
namespace {

constexpr AbilityId kBoughtAttack = AbilityId::attack(CreatureId::Crunch, 2);
constexpr LevelId kBoughtLevel{1, 3};
constexpr int kFramesToReward = 300;
constexpr int kFramesToUnlock = 60;
constexpr int kFramesBetweenBackKeys = 30;

/// A first sitting with the game, by touches and the back key alone, and the launch after it.
class NewPlayer : public testing::TestWithParam<Device> {
protected:
    void launch()
    {
        // Destroys the previous game before making the next, as a real restart would; only the
        // documents directory carries over.
        run.emplace(documents.path(), GetParam());
        run->game.start();
    }

    void tapLogo()
    {
        run->tapImage("accueil/logo_en.png");
        menus::arriveAt(*run, SceneId::LevelSelect);
    }

    void goBackTo(SceneId scene)
    {
        run->tapImage("p1_btn_back.png");
        menus::arriveAt(*run, scene);
    }

    void winFirstLevel()
    {
        run->tap(menus::levelButton(*run, kFirstLevel));
        menus::arriveAt(*run, SceneId::Bataille);
        // A fatal failure here leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(Fight(*run).playUntil([&] { return run->find<EndGamePopup>(); }));
        // Lets the reward arrive before the popups are closed.
        run->frames(kFramesToReward);
        menus::closePopups(*run);
        menus::arriveAt(*run, SceneId::LevelSelect);
    }

    void buy(const DisplayObject& button)
    {
        run->tap(button);
        run->tapImage("p1_btnconfirm.png");
        run->frames(kFramesToUnlock);
    }

    void openBook()
    {
        run->tapImage("btnBigbook.png");
        menus::arriveAt(*run, SceneId::BigBook);
    }

    void readJournal()
    {
        run->tapImage("p1_journal.png");
        // Turns pages until the right arrow is gone, which should be on page 11.
        while (run->findImage("histoire/right.png"))
            run->tapImage("histoire/right.png");
        EXPECT_TRUE(run->showsText("11 / 11"));
    }

    void scrollCredits()
    {
        run->tapImage("btn_credits.png");
        menus::arriveAt(*run, SceneId::Credits);
        run->drag({500, 600}, {500, 200});
        // The finger moves up by 400, and the column must have followed at least that far.
        EXPECT_LE(run->find<CreditsColumn>()->y, -400);
        run->pressBackKey();
        menus::arriveAt(*run, SceneId::IntroGame);
    }

    void quit()
    {
        // The credits were left with the back key, so some frames pass before it is pressed again.
        run->frames(kFramesBetweenBackKeys);
        run->pressBackKey();
        run->tapImage("p1_btnconfirm.png");
        EXPECT_TRUE(run->backend.wantsExit());
        // Covers everything this run has shown since its launch.
        EXPECT_THAT(run->backend.log().missingAssets, testing::IsEmpty());
    }

    const NodeState& node(LevelId level) const { return menus::levelButton(*run, level).state(); }
    std::string counter() const { return run->find<HeaderBar>()->counter().text(); }

    // Declared before run, so that it is destroyed after the game that uses it.
    TemporaryDirectory documents;
    std::optional<HeadlessGame> run;
};

TEST_P(NewPlayer, PlaysBuysReadsQuitsAndFindsEverythingAsItWasLeft)
{
    launch();
    menus::arriveAt(*run, SceneId::Intro);
    menus::arriveAt(*run, SceneId::IntroGame);
    tapLogo();
    EXPECT_FALSE(node({1, 2}).isUnlocked);

    winFirstLevel();
    // Kept as text, to compare with the counter after the second launch.
    const std::string reward = counter();
    EXPECT_NE(reward, "0");
    EXPECT_EQ(node(kFirstLevel).resultat, 3);
    EXPECT_TRUE(node({1, 2}).isUnlocked);

    // In place of several more wins.
    run->game.kit.purse.add(node(kBoughtLevel).unlock_cost +
                            run->game.data.vbDataController.bimbles().unlockCost(kBoughtAttack));
    // Winning the first level opened only the next one, so this level still has to be paid for.
    buy(menus::levelButton(*run, kBoughtLevel));
    EXPECT_EQ(menus::closePopups(*run), 1) << "Barka joins";
    openBook();
    buy(menus::abilitySlot(*run, kBoughtAttack));
    readJournal();
    goBackTo(SceneId::LevelSelect);
    goBackTo(SceneId::IntroGame);
    scrollCredits();
    // Turns the sound off, which the second launch must remember.
    run->tapImage("p1_btn_sound.png");
    quit();

    launch();
    // The second launch has to reach this scene within a second's worth of frames.
    ASSERT_TRUE(run->runUntil([&] { return run->isAt(SceneId::IntroGame); }, kFramesPerSecond));
    EXPECT_TRUE(run->findImage("p1_btn_sound_disable.png"));
    EXPECT_EQ(run->backend.mixer().masterVolume(), 0);
    tapLogo();
    // The popup about Barka was closed in the first run and must not come back.
    EXPECT_EQ(menus::closePopups(*run), 0);
    // The purse was given just the price of the two purchases, so once both are paid the counter
    // is back at the reward.
    EXPECT_EQ(counter(), reward);
    EXPECT_EQ(node(kFirstLevel).resultat, 3);
    EXPECT_TRUE(node(kBoughtLevel).isUnlocked);
    openBook();
    EXPECT_TRUE(run->showsText(run->game.core.i18n.getString(kBoughtAttack.key() + "_title")));
    EXPECT_TRUE(run->findImage("p1_vb2.png"));
}

// Runs the whole story once per device and ends each test's name with the device's model.
INSTANTIATE_TEST_SUITE_P(OnEachDevice, NewPlayer, testing::Values(Device::tablet(), Device::phone()),
                         [](const auto& each) { return each.param.model; });

} // namespace
} // namespace vb
