#include "autoplay/Menus.h"
#include "ecran/CreditsColumn.h"
#include "interface/modal/YesNoPopup.h"
#include "support/GameTest.h"

namespace vb {
namespace {

TEST(Intro, KeepsTimeWithEachLanguagesMusicWhateverThePlayerDoes)
{
    const std::tuple<std::string, std::string, double> cases[] = {
        {"fr", "fr", 45'950}, {"en", "en", 45'350}, {"es", "es", 44'850}, {"de", "en", 45'350}};
    for (const auto& [language, music, milliseconds] : cases) {
        SCOPED_TRACE(language);
        const TemporaryDirectory documents;
        Device device = Device::phone();
        device.language = language;
        HeadlessGame run(documents.path(), device);
        run.goTo(SceneId::Intro);
        const double start = run.platform.clock.now();
        EXPECT_EQ(run.game.core.audio.lastMusic(), "music/introduction_" + music);

        run.tap(run.platform.display.contentCenter());
        run.pressBackKey();
        std::string pictures;
        for (std::string shown; !run.platform.scenes.isChanging(); run.frame())
            if (const std::string& path = run.find<Image>() ? run.find<Image>()->path() : shown; path != shown)
                pictures += std::filesystem::path(shown = path).stem().string() + ' ';

        EXPECT_EQ(pictures, fmt::format("logo_{0} ecran1 ecran2 ecran3 ecran4 ecran5 ecran6 ecran7 ecran8 ecran9 "
                                        "ecran5 ecran10 logo_{0} ",
                                        music));
        EXPECT_NEAR(run.platform.clock.now() - start, milliseconds, kFrameMs);
        EXPECT_EQ(run.game.kit.transition.current(), SceneId::IntroGame);
    }
}

// Frame by frame, so a pan or a turn that uncovers a corner for a moment is caught too.
TEST(Intro, EveryPictureFillsTheFilmThroughItsMove)
{
    for (const Device& device : {Device::tablet(), Device::phone(), Device{"phone", {1366, 1024}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", device.contentSize.width, device.contentSize.height));
        const TemporaryDirectory documents;
        HeadlessGame run(documents.path(), device);
        run.goTo(SceneId::Intro);
        const Size screen = device.contentSize;
        const float filmHeight = screen.width * 576 / 1024;
        const Bounds film{0, (screen.height - filmHeight) / 2, screen.width, (screen.height + filmHeight) / 2};

        int picturesSeen = 0;
        std::string lastPicture;
        for (; !run.platform.scenes.isChanging(); run.frame()) {
            const Image* picture = run.find<Image>();
            if (picture == nullptr || picture->path().find("ecran") == std::string::npos)
                continue;
            picturesSeen += picture->path() != lastPicture;
            lastPicture = picture->path();
            const Transform toPicture = picture->toScreen().inverse();
            Bounds inside = picture->localBounds();
            inside.xMin -= 1, inside.yMin -= 1, inside.xMax += 1, inside.yMax += 1;
            for (const float x : {film.xMin, film.xMax})
                for (const float y : {film.yMin, film.yMax})
                    ASSERT_TRUE(inside.contains(toPicture(Vector2D{x, y})))
                        << picture->path() << " leaves the corner (" << x << ", " << y << ") bare at "
                        << run.platform.clock.now() << " ms";
        }
        EXPECT_EQ(picturesSeen, 11);
    }
}

using Home = test::GameTest;

TEST_F(Home, TheBackKeyAsksOnceBeforeQuitting)
{
    goTo(SceneId::IntroGame);
    for (int presses = 0; presses < 2; ++presses) {
        pressBackKey();
        frames(30);
    }
    EXPECT_EQ(findAll<YesNoPopup>().size(), 1);
    tapImage("p1_btncancel.png");
    EXPECT_FALSE(find<YesNoPopup>());
    EXPECT_FALSE(backend.wantsExit());

    pressBackKey();
    tapImage("p1_btnconfirm.png");
    EXPECT_TRUE(backend.wantsExit());
}

/// On a screen with a scaling other than 1, where pixels and design units differ.
class CreditsScroll : public test::GameTest {
protected:
    static constexpr float kScaling = 720.0F / 768;

    CreditsScroll() : GameTest(Device::phone())
    {
        goTo(SceneId::Loading, {.ecran = SceneId::Credits});
        menus::arriveAt(*this, SceneId::Credits);
    }

    float columnY() const { return find<CreditsColumn>()->y; }
    void touchAt(TouchPhase phase, float designY) { touch(phase, {600, designY * kScaling}); }

    /// Drags 100 up, the last 30 in one move, and lifts after a pause.
    void flick(int ticksHeld, TouchPhase lift = TouchPhase::Ended)
    {
        touchAt(TouchPhase::Began, 500);
        touchAt(TouchPhase::Moved, 430);
        touchAt(TouchPhase::Moved, 400);
        frames(ticksHeld);
        touchAt(lift, 400);
    }
};

TEST_F(CreditsScroll, GlidesLessTheLongerTheFingerRests)
{
    const std::tuple<int, TouchPhase, float> cases[] = {{0, TouchPhase::Ended, 240},
                                                        {10, TouchPhase::Ended, 200},
                                                        {90, TouchPhase::Ended, 0},
                                                        {0, TouchPhase::Cancelled, 0}};
    for (const auto& [ticksHeld, lift, glide] : cases) {
        const float before = columnY();
        flick(ticksHeld, lift);
        frames(20);
        EXPECT_NEAR(before - columnY(), 100 + glide, 0.1) << ticksHeld;
    }
}

TEST_F(CreditsScroll, ATapStopsAGlideAndNothingPassesEitherEnd)
{
    drag({600, 200}, {600, 600});
    frames(20);
    EXPECT_EQ(columnY(), 0);

    flick(0);
    frames(3);
    const float caught = columnY();
    tap({600, 300});
    frames(20);
    EXPECT_EQ(columnY(), caught);

    for (int flicks = 0; flicks < 30; ++flicks)
        drag({600, 700}, {600, 100}, 3);
    frames(20);
    EXPECT_NEAR(find<CreditsColumn>()->contentBounds().yMax, 720, 0.1);
}

} // namespace
} // namespace vb
