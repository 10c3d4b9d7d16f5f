/*
 * Takes pictures of the title, credits and loading scenes, each function starting from a new game.
 * Every one of them waits or repeats until the screen shows what the picture needs.
 */
#include "autoplay/tour/Legs.h"
#include "ecran/CreditsColumn.h"
#include "ecran/LoadingHint.h"
#include "utils/CenteredTextbox.h"

namespace vb {
namespace {

void showHome(Tour& tour)
{
    HeadlessGame& game = tour.freshGame(R"({"server": "http://tour.test"})");
    // The answer is set before the scene opens, so that a request made on entering already finds
    // version 999.
    game.backend.recordedHttp.answer = {.status = 200, .body = R"(<main available_version="999"/>)"};
    game.goTo(SceneId::IntroGame);
    tour.shoot("new-version");
    game.runUntil([&] { return !game.find<CenteredTextbox>(); });
    tour.shoot("title");
    game.pressBackKey();
    tour.shoot("quit");
}

void showCredits(Tour& tour)
{
    HeadlessGame& game = tour.freshGame();
    game.goTo(SceneId::Credits);
    const DisplayObject& column = *game.find<CreditsColumn>();
    const Vector2D centre = game.platform.display.contentCenter();
    const Vector2D reach{0, centre.y * 0.9F};
    std::optional<float> shown;
    // shown starts empty, which differs from any position, so the first screen is always taken.
    // The loop ends once a drag leaves the column where it was.
    for (int screen = 1; std::exchange(shown, column.y) != column.y; ++screen) {
        tour.shoot(fmt::format("credits{:02}", screen));
        game.touch(TouchPhase::Began, centre + reach);
        game.touch(TouchPhase::Cancelled, centre - reach);
    }
}

void showLoading(Tour& tour)
{
    HeadlessGame& game = tour.freshGame();
    game.goTo(SceneId::Loading);
    tour.shoot("loading");
    for (int hint = 1; hint <= LoadingHint::kHintCount; ++hint) {
        const std::string text = game.game.core.i18n.getString(fmt::format("loadingHint_{}", hint));
        // Entering the scene may bring up a different hint, so it is entered again until the
        // wanted text appears.
        while (!game.showsText(text))
            game.goTo(SceneId::LoadingHint);
        tour.shoot(fmt::format("hint{}", hint));
    }
}

} // namespace

void homeLeg(Tour& tour)
{
    showHome(tour);
    showCredits(tour);
    showLoading(tour);
}

} // namespace vb
