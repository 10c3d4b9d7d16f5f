/*
 * Checks how sound effects get their mixer channels, how they are stopped and how they are paused.
 * The fixture writes its sound files before it lists the effects the game needs. Each test then
 * plays through the core and reads the result back from the headless mixer, where a channel with
 * an empty file name is silent.
 */
#include "utils/CoreTest.h"

namespace vb {
namespace {

struct Sounds : test::CoreTest {
    Sounds()
    {
        // "sfx/unlisted" has a file but stays off the list below, where "sfx/absent" is listed
        // without a file; neither may play.
        for (const char* name : {"sfx/step", "sfx/unlisted", "music/tune"})
            writeFile(fmt::format("audio/{}.mp3", name), "");
        core.audio.required({"sfx/step", "sfx/absent"});
    }

    bool plays(std::optional<int> channel) { return !backend.mixer().channel(*channel).file.empty(); }
};

TEST_F(Sounds, ListedEffectsTakeTheChannelsInTurnAndSpareTheMusic)
{
    EXPECT_EQ(core.audio.play("sfx/unlisted"), std::nullopt);
    EXPECT_EQ(core.audio.play("sfx/absent"), std::nullopt);
    // Thirty plays take channels 3 to 32 and the next wraps round to 2, so channel 1 is never
    // handed out.
    for (int channel = 3; channel <= 32; ++channel)
        EXPECT_EQ(core.audio.play("sfx/step"), channel);
    EXPECT_EQ(core.audio.play("sfx/step"), 2);
    EXPECT_FALSE(plays(32)) << "a play replaces the one before it";
}

TEST_F(Sounds, AreStoppedByTheirIdEvenAfterTheChannelsHaveGoneRound)
{
    const auto first = core.audio.play("sfx/step", {.soundId = 1});
    const auto second = core.audio.play("sfx/step", {.soundId = 2});
    core.audio.stop("sfx/step", 1);
    EXPECT_FALSE(plays(first));
    EXPECT_TRUE(plays(second));

    // Goes round until the second sound's channel is reused; its old id must then no longer stop
    // what plays there.
    while (core.audio.play("sfx/step") != second) {
    }
    core.audio.stop("sfx/step", 2);
    EXPECT_TRUE(plays(second)) << "the channel now plays something else";
}

TEST_F(Sounds, ASuspensionPausesAllAndRestoresTheGamesOwnPauses)
{
    core.audio.playMusic("music/tune");
    const int effect = *core.audio.play("sfx/step");
    // Paused by the game before the suspension, so the resume must not wake it along with the
    // music.
    core.audio.setPaused(effect, true);
    platform.events.system.trigger(SystemEvent::ApplicationSuspend);
    EXPECT_TRUE(backend.mixer().channel(Audio::kMusicChannel).isPaused);
    platform.events.system.trigger(SystemEvent::ApplicationResume);
    EXPECT_FALSE(backend.mixer().channel(Audio::kMusicChannel).isPaused);
    EXPECT_TRUE(backend.mixer().channel(effect).isPaused);

    core.audio.required({});
    EXPECT_FALSE(plays(Audio::kMusicChannel));
}

} // namespace
} // namespace vb
