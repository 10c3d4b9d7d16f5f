/*
 * Checks when a cooldown button, and the gadget button that shares its cooldown, lets a tap
 * through. The tests make their button with addButton, which sends its click to one counter;
 * fires() taps and compares that counter, so the answer comes from a real touch and not from the
 * button's own state. Time is counted in scheduler ticks, which makes the length of a sweep an
 * exact number.
 */
#include "interface/GadgetButton.h"
#include "support/KitTest.h"

namespace vb::test {
namespace {

class CooldownButtonTest : public KitTest {
protected:
    template <class T, class... Args>
    T& addButton(Args... args)
    {
        T& button = stage.add<T>(kit, args...);
        button.setPosition({200, 200});
        button.onClickFunction = [this] { ++m_clicks; };
        return button;
    }

    CooldownButton& addDefence() { return addButton<CooldownButton>(AbilityId::defence(CreatureId::Barka, 2)); }

    bool fires(const CooldownButton& button)
    {
        const int before = m_clicks;
        tap(button);
        return m_clicks > before;
    }

private:
    int m_clicks = 0;
};

TEST_F(CooldownButtonTest, TheSweepLastsWhatRemainsOfTheCooldown)
{
    struct Cooldown {
        double duration;
        double remaining;
        int ticks;
    };
    CooldownButton& button = addDefence();
    // One button serves all rows, so each sweep must leave it ready for the next. With a duration
    // of 0 the sweep is over at once, even with 5 said to remain.
    for (const auto& cooldown : {Cooldown{300, 300, 300}, {300, 150, 153}, {30, 30, 30}, {0, 0, 0}, {0, 5, 0}}) {
        button.startCooldown(cooldown.duration, cooldown.remaining);
        const int start = kit.core.scheduler.tick();
        runUntil([&] { return !button.isCooling(); });
        EXPECT_EQ(kit.core.scheduler.tick() - start, cooldown.ticks);
        EXPECT_TRUE(fires(button));
    }
}

TEST_F(CooldownButtonTest, FiresOnlyWhenItIsNeitherCoolingNorDeactivated)
{
    CooldownButton& button = addDefence();
    button.deactivateTouch();
    EXPECT_FALSE(fires(button));
    button.activateTouch();
    EXPECT_TRUE(fires(button));

    button.startCooldown(300);
    // Switching touch on must not cut a cooldown short; noCooldown does that.
    button.activateTouch();
    EXPECT_FALSE(fires(button));
    button.noCooldown();
    EXPECT_TRUE(fires(button));
}

TEST_F(CooldownButtonTest, AGadgetShowsWhetherItCanBePaidFor)
{
    auto& button = addButton<GadgetButton>(GadgetId::Slower, 25);
    for (const bool isUsable : {false, true}) {
        button.updateUsability(isUsable);
        EXPECT_EQ(findImage("ralentisseur.png") != nullptr, isUsable);
        EXPECT_EQ(findImage("ralentisseur_lock.png") != nullptr, !isUsable);
        EXPECT_EQ(findImage("gadget_redpricetag.png") != nullptr, !isUsable);
        EXPECT_TRUE(showsText("25"));
        // The lock is only a look here: the tap still reaches onClickFunction.
        EXPECT_TRUE(fires(button));
    }
}

TEST_F(CooldownButtonTest, AGadgetThatIsNotOwnedStaysLockedEvenAfterASweep)
{
    auto& button = addButton<GadgetButton>(GadgetId::Stunner, 25);
    // A new save owns Slower but not Stunner. Neither the usable flag nor the end of the sweep, 5
    // ticks within 10 frames, may lift the lock.
    button.updateUsability(true);
    button.startCooldown(5);
    frames(10);
    EXPECT_FALSE(fires(button));
    EXPECT_FALSE(showsText("25"));
    EXPECT_EQ(find<Sprite>()->perso(), "fx_lock");
}

} // namespace
} // namespace vb::test
