/*
 * Takes an offer from its popup through payment to the save, the balance and the counter in the
 * header bar. A test calls offer(), taps confirm or cancel, and lets expectOutcome() compare all
 * of these at once. The second half watches the preview in the popup, where the creature performs
 * the move on offer, by recording the clips of its sprites tick by tick.
 */
#include "interface/HeaderBar.h"
#include "interface/modal/ModalRapidAction.h"
#include "play/factory/ShotLook.h"
#include "support/KitTest.h"

namespace vb::test {
namespace {

constexpr LevelId kLevel{1, 2};
constexpr auto kAttack = AbilityId::attack(CreatureId::Crunch, 2);

class PurchaseTest : public KitTest {
protected:
    // Runs after the members are set up, so the bar already exists and counts from 0 up to 200.
    PurchaseTest() { kit.purse.add(200); }

    void offer(std::variant<LevelId, AbilityId> item, int cost, std::optional<ShotLook> shot = {})
    {
        stage.add<ModalRapidAction>(kit, scaling, Offer{item, cost, [this] { ++purchases; }, std::move(shot)});
    }

    void expectOutcome(int bought, int balance)
    {
        // Gives the counter time to finish its run, which takes at most a second.
        frames(kFramesPerSecond);
        EXPECT_EQ(find<Popup>(), nullptr);
        EXPECT_EQ(purchases, bought);
        EXPECT_EQ(save.getSynapses(), balance);
        // The counter groups thousands with a space, so this plain form matches only for balances
        // below 1000.
        EXPECT_EQ(bar.counter().text(), std::to_string(balance));
    }

    /// The clips that a character plays in that time, each as often as it starts.
    std::vector<std::string> watch(std::string_view character, int ticks)
    {
        std::vector<std::string> clips;
        // The stage is read before each frame, and a clip is added only when it differs from the
        // last one noted. A clip that lasts 40 ticks gives one entry.
        for (int tick = 0; tick < ticks; ++tick, frame())
            for (const Sprite* sprite : findAll<Sprite>())
                if (sprite->perso() == character && (clips.empty() || clips.back() != sprite->anim()))
                    clips.push_back(sprite->anim());
        return clips;
    }

    const HeaderBar& bar = stage.add<HeaderBar>(kit, scaling, SceneId::IntroGame);
    int purchases = 0;
};

TEST_F(PurchaseTest, ConfirmingPaysAndUnlocks)
{
    offer(kLevel, 150);
    EXPECT_TRUE(showsText(text("modal_unlock_lvl", 150)));
    tapImage("p1_btnconfirm.png");
    expectOutcome(1, 50);
    EXPECT_TRUE(save.getLevel(kLevel)->unlocked);

    // Costs exactly what is left, 200 - 150 = 50, so the balance may fall to 0.
    offer(kAttack, 50);
    tapImage("p1_btnconfirm.png");
    expectOutcome(2, 0);
    EXPECT_TRUE(save.getAbility(kAttack));
}

TEST_F(PurchaseTest, CancellingOrAShortBalanceBuysNothing)
{
    offer(kAttack, 200);
    tapImage("p1_btncancel.png");
    expectOutcome(0, 200);

    // One more than the balance. The popup then has no cancel button and no preview, and
    // confirming merely closes it; at 200 the offer was still open.
    offer(kAttack, 201);
    EXPECT_TRUE(showsText(text("modal_shop_lvl_locked")));
    EXPECT_EQ(findImage("p1_btncancel.png"), nullptr);
    EXPECT_EQ(find<Sprite>(), nullptr);
    tapImage("p1_btnconfirm.png");
    expectOutcome(0, 200);
    EXPECT_FALSE(save.getAbility(kAttack));
}

TEST_F(PurchaseTest, APurchaseThatCannotBeStoredCostsNothing)
{
    // Levels takes no new rows from here on, so the purchase fails after confirming: the popup
    // closes, but the balance stays and the purchase callback is not called.
    breakSave(SaveRefusal::Change::Insert, "Levels");
    offer(kLevel, 150);
    tapImage("p1_btnconfirm.png");
    expectOutcome(0, 200);
}

TEST_F(PurchaseTest, ThePreviewRepeatsTheMove)
{
    offer(AbilityId::defence(CreatureId::Ooble, 1), 10);
    const auto clips = watch("ooble", 400);
    ASSERT_GE(clips.size(), 5U);
    // The preview goes on repeating, so just the first five clips are compared; the second
    // def1_begin proves the repeat.
    EXPECT_THAT(std::span(clips).first(5),
                testing::ElementsAre("idle", "def1_begin", "def1_end", "idle", "def1_begin"));
}

TEST_F(PurchaseTest, ThePreviewsShotFliesOrPlaysOutOnTheSpot)
{
    offer(kAttack, 10, ShotLook{.graphics = "laine", .travelsFar = true});
    EXPECT_THAT(watch("laine", 130), testing::ElementsAre("cast", "travel", "hit"));
    // The shot has to be gone after its last clip, leaving the creature as the one sprite.
    EXPECT_EQ(findAll<Sprite>().size(), 1U);
    tapImage("p1_btncancel.png");

    offer(kAttack, 10, ShotLook{.graphics = "seismic", .isBehind = true});
    // A shot that stays on the spot ends with "travel" and has no "hit".
    EXPECT_THAT(watch("seismic", 130), testing::ElementsAre("cast", "travel"));
    EXPECT_EQ(findAll<Sprite>().size(), 1U);
}

// Shots that land at once show no flight, however they are drawn.
TEST_F(PurchaseTest, OnlyAShotThatFliesCrossesThePanel)
{
    using Clips = std::vector<std::string>;
    for (const auto& [number, graphics, clips] : {std::tuple{1, "wind", Clips{"cast", "travel", "hit"}},
                                                  {2, "directHit", Clips{"cast", "travel"}},
                                                  {3, "aimant", Clips{"cast", "travel"}},
                                                  {4, "explosion", Clips{"cast", "travel"}}}) {
        SCOPED_TRACE(graphics);
        const auto attack = AbilityId::attack(CreatureId::Ooble, number);
        // The look comes from the game's own data here, not from values written by hand as in the
        // test before.
        offer(attack, 10, shotLookOf(kit.core.spriteManager, attack));
        EXPECT_EQ(watch(graphics, 130), clips);
        EXPECT_EQ(findAll<Sprite>().size(), 1U);
        tapImage("p1_btncancel.png");
    }
}

// However big it is drawn in play, a blast that goes off around the creature leaves the words to be read.
TEST_F(PurchaseTest, AShotThatPlaysOutOnTheSpotLeavesTheWordsClear)
{
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        // Strict comparisons: boxes that merely touch, one ending at 10 where the other begins, do
        // not overlap.
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    for (const CreatureId creature : kCreatures)
        for (const AbilityId attack : attacksOf(creature)) {
            const std::optional<ShotLook> shot = shotLookOf(kit.core.spriteManager, attack);
            if (shot->travelsFar)
                continue;
            SCOPED_TRACE(attack.key());
            offer(attack, 10, shot);
            std::vector<Bounds> words;
            // Measured once before the preview runs, as the sprites move and the words are taken
            // to stay.
            for (const CenteredTextbox* text : findAll<CenteredTextbox>())
                words.push_back(text->contentBounds());
            // Without this, a shot that never appeared would pass, since the overlap check would
            // not run at all.
            bool wasShown = false;
            for (int tick = 0; tick < 130; ++tick, frame())
                for (const Sprite* sprite : findAll<Sprite>())
                    if (sprite->perso() == shot->graphics) {
                        wasShown = true;
                        for (const Bounds& text : words)
                            ASSERT_FALSE(overlap(sprite->contentBounds(), text)) << "at tick " << tick;
                    }
            EXPECT_TRUE(wasShown);
            tapImage("p1_btncancel.png");
        }
}

} // namespace
} // namespace vb::test
