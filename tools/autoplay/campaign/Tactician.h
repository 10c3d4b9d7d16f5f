#pragma once

#include "autoplay/Fight.h"

#include <set>

namespace vb {

/// A third of a second: how long a person takes between seeing something and touching the screen.
constexpr int kReactionFrames = kFramesPerSecond / 3;

/// How freely the bot spends synapses on gadgets.
enum class Spending { Thrifty, Lavish, TryEverything };

/// Plays a battle or a survival as an attentive person would: one gesture at a time, each after a moment's thought.
class Tactician {
public:
    Tactician(HeadlessGame& game, Spending spending) : m_game(game), m_fight(game), m_spending(spending) {}

    /// Looks at the field, lets the reaction time pass, and makes the gesture that seemed most urgent, if any.
    void takeTurn();

private:
    using Gesture = std::function<void()>;

    Gesture defend();
    Gesture fetchFood();
    Gesture useGadget();
    Gesture collectScrap();
    Gesture attack();

    bool needsDefence(const VaskBimble& creature) const;
    bool isWorthUsing(GadgetId gadget) const;
    bool isBusyEating(const VaskBimble& creature) const;
    VaskTracker* bestTargetFor(const VaskBimble& creature) const;
    double threatTo(const VaskBimble& creature) const;
    std::optional<Vector2D> handleOn(const Machine& machine) const;

    Gesture tap(const Machine& machine);
    Gesture send(const Machine& creature, const Machine& target);
    Gesture press(const DisplayObject& button);

    HeadlessGame& m_game;
    Fight m_fight;
    Spending m_spending;
    std::vector<VaskBimble*> m_team;       ///< Standing, as last seen.
    std::vector<VaskTracker*> m_robots;    ///< Standing and on the field, as last seen.
    std::set<const VaskTracker*> m_hidden; ///< Those of them that no touch can single out.
    std::set<GadgetId> m_gadgetsTried;
};

} // namespace vb
