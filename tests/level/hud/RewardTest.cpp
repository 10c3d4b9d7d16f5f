/*
 * Claims the reward of a won level and follows it to both its ends: the rows in the save, and the
 * popup in which the Hud plays it back. RewardClaim writes to the save first and yields a Reward,
 * and showEndGame only displays that Reward. The tests therefore compare the save, the data held
 * in memory and the counter on screen. Others make the save refuse a write, lock it from a second
 * connection or fill it with unusable numbers, to see what is stored and shown then.
 */
#include "interface/HeaderBar.h"
#include "interface/ProgressBar.h"
#include "level/hud/Hud.h"
#include "support/KitTest.h"

namespace vb::test {
namespace {

using testing::UnorderedElementsAre;
using enum CreatureId;

constexpr int kPlenty = 1'000'000;

class RewardTest : public KitTest {
protected:
    RewardTest() { save.grantVaskBimble(Barka); }

    // Needs the claim to be settled as soon as it is made, since value() throws on an empty
    // reward. A claim that has to wait must be kept and polled, as the test with the locked save
    // does.
    Reward win(int xp, int synapses)
    {
        return RewardClaim(kit, kFirstLevel, {2, xp, 1, synapses, {{Crunch}, {Barka, false}}}).reward().value();
    }
    const std::string& counter() const { return hud.headerBar().counter().text(); }

    Hud& hud = stage.add<Hud>(kit, TutoMode::Bataille, CounterColor::Grey);
    const int& quits = count(kit.core.events.onQuitEvent);
};

TEST_F(RewardTest, IsInTheSaveBeforeAnyPopupShowsIt)
{
    win(30, 80);
    // A second reader on the same directories sees what was really stored, not what the running
    // game holds in memory.
    const PlayerData relaunched(platform.directories, platform.log, platform.analytics);
    EXPECT_EQ(relaunched.dataAccessor.getSynapses(), 80);
    for (const CreatureId creature : {Crunch, Barka}) {
        EXPECT_EQ(relaunched.dataAccessor.getVaskBimble(creature)->xp, 30);
        EXPECT_EQ(relaunched.dataAccessor.getAbility(AbilityId::attack(creature, 1))->xp, 1);
    }
}

TEST_F(RewardTest, ThePopupPlaysBackExperienceThenSynapsesThenGears)
{
    hud.showEndGame(win(600, 80));
    EXPECT_EQ(music().file.stem(), "win");
    // Counted from the opening, the experience shows at frame 60, the counter still reads 0 at 119
    // and has its 80 at 151, and the gears are there by 551.
    frames(60);
    EXPECT_TRUE(showsText("+600 XP"));
    frames(59);
    EXPECT_EQ(counter(), "0");
    frames(32);
    EXPECT_TRUE(showsText("+80"));
    EXPECT_EQ(counter(), "80");
    EXPECT_EQ(findImage("gear2.png"), nullptr);

    frames(400);
    EXPECT_NE(findImage("gear2.png"), nullptr);
    EXPECT_TRUE(showsText(text("game_gear_2")));
    const auto bars = findAll<ProgressBar>();
    EXPECT_EQ(bars.at(0)->currentLevel(), game.data.vbDataController.getVBLevel(Crunch));
    EXPECT_GT(bars.at(0)->currentLevel(), 1);
    // Each creature has two bars, so index 2 is the first one of Barka, who was entered with
    // false.
    EXPECT_EQ(bars.at(2)->currentLevel(), 1) << "the bars of a creature that is down stay still";
}

TEST_F(RewardTest, IsPaidOnceWheneverThePopupIsClosed)
{
    int wins = 0;
    // The waits close the popup at once, between the steps of its playback and after them. Each
    // round must add exactly 50, which makes 250 after five.
    for (const int wait : {0, 70, 100, 170, 300}) {
        hud.showEndGame(win(30, 50));
        ++wins;
        frames(wait);
        tapImage("btnClose.png");
        frames(300);
        EXPECT_EQ(quits, wins);
        EXPECT_EQ(save.getSynapses(), 50 * wins);
        EXPECT_EQ(counter(), std::to_string(50 * wins));
        EXPECT_EQ(timesPlayed("gain_gear"), wins);
        // Closing raises the quit event but leaves the popup on the stage, so it is taken away
        // before the next round opens another.
        find<Popup>()->removeSelf();
    }
}

TEST_F(RewardTest, SynapsesThatCouldNotBeStoredAreNotShown)
{
    breakSave(SaveRefusal::Change::Update, "Joueur");
    hud.showEndGame(win(0, 50));
    // The gears come after the synapses, so once they show, the counter has had its chance to
    // change.
    EXPECT_TRUE(runUntil([&] { return findImage("gear2.png") != nullptr; }));
    EXPECT_EQ(counter(), "0");
}

TEST_F(RewardTest, IsUndoneWholeWhenItsLastStepFails)
{
    breakSave(SaveRefusal::Change::Update, "Habiletes", 1);
    const Reward reward = win(kPlenty, 50);

    EXPECT_EQ(save.getLevel(kFirstLevel)->best, 0);
    EXPECT_FALSE(save.getLevel({1, 2}));
    EXPECT_EQ(save.getSynapses(), 0);
    EXPECT_EQ(save.getVaskBimble(Crunch)->xp, 0);
    // The levels in memory must go back together with the rows; with this much experience Crunch
    // would otherwise stand above 1.
    EXPECT_EQ(game.data.vbDataController.VB_DATA(Crunch).lvl, 1);
    EXPECT_THAT(save.getAllAchievements(), testing::IsEmpty());
    EXPECT_EQ(reward.xp, 0);
    EXPECT_EQ(reward.shares.at(0).xp.end, 0);
}

TEST_F(RewardTest, ThatTheSaveNeverTookShowsTheLevelsAsTheyStand)
{
    VbDataController& creatures = game.data.vbDataController;
    // Raised above 1 beforehand, so that the levels as they stand cannot be mistaken for those of
    // a fresh creature.
    creatures.updateVbXp(Crunch, kPlenty);
    creatures.updateAbilityXp(AbilityId::attack(Crunch, 1), kPlenty);
    const std::array levels{creatures.getVBLevel(Crunch), creatures.findLevelAbility(AbilityId::attack(Crunch, 1))};
    ASSERT_GT(levels[0], 1);
    ASSERT_GT(levels[1], 1);

    SqlDatabase other(saveFile());
    // An exclusive transaction on a second connection keeps the game from writing until the
    // rollback at the end, so the popup too is shown while the save is locked.
    other.execute("BEGIN EXCLUSIVE");
    const RewardClaim claim(kit, kFirstLevel, {2, 30, 1, 80, {{Crunch}}});
    ASSERT_TRUE(runUntil([&] { return claim.reward().has_value(); }, 7 * kFramesPerSecond));
    const Reward::Share& share = claim.reward()->shares.at(0);
    EXPECT_FALSE(claim.reward()->isStored);
    EXPECT_EQ((std::array{share.xp.level, share.mastery.level}), levels);

    hud.showEndGame(*claim.reward());
    frames(300);
    const auto bars = findAll<ProgressBar>();
    ASSERT_EQ(bars.size(), 2U);
    EXPECT_EQ((std::array{bars[0]->currentLevel(), bars[1]->currentLevel()}), levels);
    other.execute("ROLLBACK");
}

TEST_F(RewardTest, IsStoredWhateverNumbersTheSaveHoldsInPlaceOfItsOwn)
{
    constexpr LevelId kWon{1, 2};
    const LevelId opened = game.data.gameMap.openedBy(kWon).at(0);
    save.unlockLevel(kWon);
    const std::string cells[] = {"Joueur SET synapses", "Joueur SET synapsesDelta", "Levels SET best",
                                 "VaskBimbles SET xp", "Habiletes SET xp"};
    // SQLite keeps no NaN: infinity less infinity is stored as NULL.
    const std::string values[] = {"NULL", "1e999 - 1e999", "1e999", "-1e999", "'many'"};
    for (const std::string& cell : cells)
        for (const std::string& value : values) {
            // All cells are reset first, so each of the 25 rounds has one kind of bad cell only.
            // The opened level's row is deleted as well, or an unlock from the round before would
            // pass for this one's.
            sql("UPDATE Joueur SET synapses = 0, synapsesDelta = 0");
            sql("UPDATE Levels SET best = 0");
            sql("UPDATE VaskBimbles SET xp = 0");
            sql("UPDATE Habiletes SET xp = 0");
            sql(fmt::format("DELETE FROM Levels WHERE id = '{}'", opened.key()));
            sql(fmt::format("UPDATE {} = {}", cell, value));
            // Reads the creatures again, as the statements above changed the rows behind the back
            // of the data in memory.
            game.data.vbDataController.populateVbData();

            const auto at = cell + " = " + value;
            const Reward reward = RewardClaim(kit, kWon, {2, 30, 1, 80, {{Crunch}, {Barka}}}).reward().value();
            EXPECT_TRUE(reward.isStored) << at;
            // The bad value counts as 0: the results are those of the claim alone, such as 0 + 80
            // synapses.
            EXPECT_EQ(save.getSynapses(), 80) << at;
            EXPECT_EQ(save.getLevel(kWon)->best, 2) << at;
            EXPECT_TRUE(save.getLevel(opened).value_or(LevelRecord{}).unlocked) << at;
            for (const CreatureId creature : {Crunch, Barka}) {
                EXPECT_EQ(save.getVaskBimble(creature)->xp, 30) << at;
                EXPECT_EQ(save.getAbility(AbilityId::attack(creature, 1))->xp, 1) << at;
            }
        }
}

TEST_F(RewardTest, RaisesTheAchievementsOfExperienceAndMastery)
{
    for (const AbilityId attack : attacksOf(Barka)) {
        save.unlockAbility(attack);
        // Mastery alone raises nothing until the next claim, whose achievements are checked below.
        game.data.vbDataController.updateAbilityXp(attack, kPlenty);
    }
    win(kPlenty, 0);
    EXPECT_THAT(save.getAllAchievements(),
                UnorderedElementsAre("xp_crunch_10", "xp_barka_10", "mastery_barka_all", "mastery_3"));

    save.grantVaskBimble(Ooble);
    RewardClaim(kit, kFirstLevel, {3, kPlenty, kPlenty, 0, {{Crunch}, {Ooble}}});
    EXPECT_THAT(save.getAllAchievements(),
                testing::IsSupersetOf({"xp_ooble_10", "xp_all_2", "xp_all_10", "mastery_6"}));
    // Four from the first win and four from this claim: together with the check above, this rules
    // out any further one.
    EXPECT_EQ(save.getAllAchievements().size(), 8U);
}

} // namespace
} // namespace vb::test
