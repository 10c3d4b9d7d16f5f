#include "autoplay/tour/Legs.h"
#include "ecran/Storyboard.h"

namespace vb {

// Both ends and the middle of every shot's move, since a picture must be well framed all through it.
void introLeg(Tour& tour)
{
    HeadlessGame& game = tour.freshGame();
    game.goTo(SceneId::Intro);
    const std::string& language = game.game.core.i18n.usedLangage();
    double cut = game.platform.clock.now() + storyboard::kLogoFadeIn.in(language);
    const auto shootAt = [&](double time, const std::string& name) {
        game.runUntil([&] { return game.platform.clock.now() >= time; });
        tour.shoot(name);
    };

    shootAt(cut - 2 * kFrameMs, "00-logo");
    int number = 0;
    for (const storyboard::Shot& shot : storyboard::shots()) {
        shootAt(cut, fmt::format("{:02}a", ++number));
        shootAt(cut + shot.wait.in(language) + shot.move.in(language) / 2, fmt::format("{:02}m", number));
        cut += shot.length(language);
        shootAt(cut - 2 * kFrameMs, fmt::format("{:02}b", number));
    }
    shootAt(cut + storyboard::kLogoReturn.in(language), fmt::format("{}-logo", number + 1));
}

} // namespace vb
