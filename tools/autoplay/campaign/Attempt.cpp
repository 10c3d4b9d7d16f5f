/*
 * Plays the level in view until its scene is left, and records how it went. Each pass of playLevel
 * first samples verdict, health and time, then does one thing: answers a popup, gives up, waits,
 * or lets the Runner or the Tactician take a turn. Popups come first, so the way out through them
 * works even after the time limit.
 */
#include "autoplay/campaign/Attempt.h"

#include "autoplay/campaign/Runner.h"
#include "ecran/ModeScene.h"
#include "interface/modal/Popup.h"
#include "level/bataille/FightLevel.h"
#include "play/machine/VaskBimble.h"

namespace vb {
namespace {

/// After this the bot gives up. Creatures left to themselves may never go after a healer that is the last robot.
constexpr int kLongestLevel = 6 * 60 * kFramesPerSecond;

// Adds up the whole team before dividing: creatures at 30 of 50 and 50 of 50 give 80. A runner's
// place is capped at its first one, so a longer lead cannot exceed 100 percent. With nobody to
// count the result is 100, which leaves the minimum kept by playLevel as it was.
int teamHealth(const Level& level)
{
    double left = 0;
    double full = 0;
    for (const VaskBimble* creature : level.machines().list<VaskBimble>()) {
        left += creature->hp();
        full += creature->hp_value();
    }
    for (const PersoPoursuite* runner : level.machines().list<PersoPoursuite>()) {
        left += std::min(runner->indexPosVB(), PersoPoursuite::kFirstPlace);
        full += PersoPoursuite::kFirstPlace;
    }
    return full > 0 ? static_cast<int>(100 * left / full) : 100;
}

// Prefers the button to the map, whose picture depends on the language in use. When that is not
// shown, the popup must have a close button.
void dismiss(HeadlessGame& game, const Popup& popup)
{
    game.frames(kReactionFrames);
    if (const Image* toMap = game.findImage(fmt::format("btnlevelselect_{}.png", game.game.core.i18n.usedLangage())))
        game.tap(*toMap);
    else
        game.tap(*popup.closeButton());
}

void giveUp(HeadlessGame& game)
{
    game.frames(kReactionFrames);
    game.pressBackKey();
}

} // namespace

Attempt playLevel(HeadlessGame& game, std::optional<Spending> spending)
{
    const SceneId scene = game.game.kit.transition.current();
    const bool isPursuit = scene == SceneId::Poursuite;
    const Level& level = isPursuit ? static_cast<const Level&>(Chase(game).level()) : Fight(game).level();
    Runner runner(game);
    Tactician tactician(game, spending.value_or(Spending::Thrifty));
    Attempt attempt{.health = 100};
    while (game.isAt(scene)) {
        const int tick = game.game.core.scheduler.tick();
        // Sampled before any frame of this pass runs, while the loop's condition has just
        // confirmed the scene. The last sample is what remains once the scene is gone.
        attempt.verdict = level.verdict();
        attempt.health = std::min(attempt.health, teamHealth(level));
        // Stops counting at the verdict, so time spent on the closing popups is left out.
        if (level.verdict() == Verdict::Undecided)
            attempt.seconds = tick / kFramesPerSecond;

        if (const Popup* popup = game.find<Popup>())
            dismiss(game, *popup);
        else if (tick > kLongestLevel)
            giveUp(game);
        else if (!spending || level.verdict() != Verdict::Undecided)
            game.frames(kReactionFrames);
        else if (isPursuit)
            runner.takeTurn();
        else
            tactician.takeTurn();
    }
    return attempt;
}

} // namespace vb
