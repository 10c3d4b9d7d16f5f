#pragma once

#include "autoplay/HeadlessGame.h"
#include "level/bataille/FightLevel.h"
#include "play/machine/VaskTracker.h"

namespace vb {

/// Sets up battles and survivals in the real game and handles their machines by touch, for tests, tour and bench.
class Fight {
public:
    explicit Fight(HeadlessGame& game) : m_game(game) {}

    /// Makes the ability's creature the player's, and equips it.
    void recruit(AbilityId ability);
    void recruitAll();

    /// Each runs frames until the scene is in view. A level given as text stands in for the file of `id`.
    void open(LevelId id);
    void openBattle(const std::string& xml, LevelId id = {1, 2});
    void openSurvival(const std::string& xml, LevelId id = {1, 7});

    /// A battle whose first wave never comes, with the creatures ready: its robots are those that are placed.
    void openEmptyField(std::string_view scenery = "garden_a");

    /// A robot that is ready to fight, without walking in.
    VaskTracker& place(std::string_view robot, Vector2D at);

    /// The battle or survival on show, or none.
    FightLevel* levelOnShow() const;

    /// These throw when there is none.
    FightLevel& level() const;
    VaskBimble& creature(CreatureId id) const;

    void tap(const Machine& machine);
    void drag(const Machine& from, const Machine& to);
    void drag(const Machine& from, Vector2D point);

    /// Plays as a beginner would until the condition holds, and tells whether it did in time: closes the popups that
    /// stop play, fetches food, taps scrap, and sends whoever is idle after a robot.
    bool playUntil(const std::function<bool()>& condition, int mostSeconds = 300);

private:
    Vector2D onScreen(const Machine& machine) const;
    void takeTurn();

    HeadlessGame& m_game;
};

} // namespace vb
