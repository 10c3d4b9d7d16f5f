/*
 * Films pursuits frame by frame: three with enemies laid out for the pictures, then real levels
 * from four chapters. Run opens a laid-out pursuit in a fresh game, and the functions alternate
 * moves of its chase with film and shootPopup, so what a picture shows depends on how many frames
 * have passed. The landscapes do without Run: they recruit, go to a level and let a Runner play.
 */
#include "autoplay/Fight.h"
#include "autoplay/campaign/Runner.h"
#include "autoplay/tour/Legs.h"
#include "interface/modal/Popup.h"

namespace vb {
namespace {

/// A pursuit in a new game, just begun.
struct Run {
    // The members are initialised in the order of their declaration, so the fresh game exists
    // before the chase that is built on it. The entry picture is taken before start() is called.
    Run(Tour& of, CreatureId vb, std::string_view enemies) : tour(of), game(of.freshGame()), chase(game)
    {
        chase.open(enemies, vb);
        game.frames(36);
        tour.shoot(fmt::format("{}-entry", keysOf(vb).name));
        chase.start();
    }

    /// A numbered row of pictures, so many frames apart.
    void film(std::string_view name, int pictures, int framesApart)
    {
        // Frames pass before each picture, not after it: film("hop", 6, 4) shoots hop-1 after 4
        // frames and hop-6 after 24.
        for (int picture = 1; picture <= pictures; ++picture) {
            game.frames(framesApart);
            tour.shoot(fmt::format("{}-{}", name, picture));
        }
    }

    // Waits until a popup exists, then lets framesLater more frames pass, for a picture of its
    // later state.
    void shootPopup(const std::string& name, int framesLater = 0)
    {
        game.runUntil([this] { return game.find<Popup>() != nullptr; });
        game.frames(framesLater);
        tour.shoot(name);
    }

    Tour& tour;
    HeadlessGame& game;
    Chase chase;
};

void jumpsAndEscape(Tour& tour)
{
    Run run(tour, CreatureId::Barka, R"(<enemy position="0" vt_id="vt_1"/> <enemy position="900" vt_id="vt_1"/>
        <enemy position="1800" vt_id="vt_1"/> <enemy position="2120" vt_id="vt_1"/>)");
    run.chase.approach(170);
    run.chase.jump(Chase::kTap);
    run.film("hop", 6, 4);
    run.chase.approach(220);
    // The press is held through all six pictures, 30 frames in all, and lifted only afterwards.
    run.chase.press();
    run.film("jump", 6, 5);
    run.chase.lift();
    run.chase.approach(280);
    run.chase.jump(Chase::kTap);
    run.game.frames(12);
    run.film("stomps", 6, 6);
    run.game.runUntil([&] { return run.chase.level().chase() == LevelPoursuite::Chase::Escaped; });
    run.film("escape", 6, 7);
    run.shootPopup("end");
    run.chase.closePopup();
    run.shootPopup("reward", 4 * kFramesPerSecond);
}

void robots(Tour& tour)
{
    Run run(tour, CreatureId::Ooble, R"(
        <enemy position="0" vt_id="vt_2" initial="600" boost="80" hauteur="40" delaySaut="0.3"/>
        <enemy position="1000" vt_id="vt_6" speed="200" distance="160"/> <enemy position="2200" vt_id="vt_12"/>)");
    run.chase.approach(420);
    run.chase.jump(Chase::kHold);
    run.film("jumper", 6, 5);
    run.chase.approach(650);
    run.film("patroller", 6, 7);
    run.game.frames(kFramesPerSecond);
    run.chase.approach(470);
    run.film("bomb", 6, 4);
}

void capture(Tour& tour)
{
    Run run(tour, CreatureId::Crunch, R"(<enemy position="0" vt_id="vt_1"/> <enemy position="600" vt_id="vt_1"/>
        <enemy position="1200" vt_id="vt_1"/>)");
    run.game.runUntil([&] { return run.chase.level().isCaught(); });
    run.film("catch", 6, 2);
    run.shootPopup("defeat");
}

/// A telling moment of a real level in each of the other landscapes.
void landscapes(Tour& tour)
{
    constexpr std::array<std::pair<LevelId, double>, 4> kMoments{
        {{{2, 9}, 3150}, {{3, 12}, 4500}, {{4, 11}, 5000}, {{5, 8}, 3050}}};
    for (const auto& [id, distance] : kMoments) {
        HeadlessGame& game = tour.freshGame();
        Fight(game).recruitAll();
        game.goTo(SceneId::Poursuite, {.level = id});
        Chase chase(game);
        chase.start();
        // Ends at the wanted distance or when caught, whichever comes first, so a lost chase still
        // gives a picture.
        for (Runner runner(game); chase.level().distance() < distance && !chase.level().isCaught();)
            runner.takeTurn();
        tour.shoot("level-" + id.dashed());
    }
}

} // namespace

void pursuitLeg(Tour& tour)
{
    jumpsAndEscape(tour);
    robots(tour);
    capture(tour);
    landscapes(tour);
}

} // namespace vb
