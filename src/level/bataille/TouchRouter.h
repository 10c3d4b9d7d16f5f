#pragma once

#include "level/bataille/Background.h"
#include "level/bataille/FieldLayout.h"

#include <tuple>

namespace vb {

class FightLevel;
class ItemSurvie;
class VaskBimble;
class VaskTracker;

/// Turns touches on the field into selections, attacks, walks and meals. The machines under a finger are only noted as
/// it passes through them; when it reaches the ground it is offered to the food, the creatures and the robots in turn.
class TouchRouter : private Owner {
public:
    TouchRouter(FightLevel& level, const FieldLayout& layout, const std::string& picture);

    /// Lets the player touch a creature, a robot or a helping of food.
    template <class T>
    void watch(T& machine)
    {
        machine.touched.bind(*this, [this, &machine](const TouchEvent& event) {
            forgetEarlierHits(event);
            std::get<Hits<T>>(m_hits).emplace_back(machine);
        });
    }

private:
    template <class T>
    using Hits = std::vector<Handle<T>>;

    enum class Answer {
        Pass,     ///< The next machine is asked.
        Taken,    ///< No other machine is asked, but the ground still has its say.
        Consumed, ///< Nothing more happens.
    };

    /// What the taken creature is being dragged onto.
    struct Goal {
        Handle<const Machine> machine;
        Look look = Look::Neutral;
        std::function<void(VaskBimble&)> send;

        bool isThere() const { return machine && machine->enabledControl(); }
    };

    void forgetEarlierHits(const TouchEvent& event);
    bool touch(const TouchEvent& event);
    Answer offer(TouchPhase phase);
    Answer offer(TouchPhase phase, ItemSurvie& food);
    Answer offer(TouchPhase phase, VaskBimble& creature);
    Answer offer(TouchPhase phase, VaskTracker& robot);
    Answer dragOnto(TouchPhase phase, Goal goal);
    void drop();
    void tapFood(ItemSurvie& food);
    void tapRobot(VaskTracker& robot);
    void release();
    bool isWithin(int ticks, int since) const;
    void tick();

    FightLevel& m_level;
    const FieldLayout& m_layout;
    Background& m_background;

    std::tuple<Hits<ItemSurvie>, Hits<VaskBimble>, Hits<VaskTracker>> m_hits;
    std::uint64_t m_hTime = 0;

    // The ticks at which each kind of machine was last pressed.
    int m_foodPressed = 0;
    int m_creaturePressed = 0;
    int m_robotPressed = 0;

    Handle<VaskBimble> m_touchedMachine; ///< After a tap it stays taken, until a touch tells it where to go.
    Goal m_overMachine;
    Vector2D m_dragPoint;
    bool m_touchDragged = false; ///< The press on the creature has lasted too long to be a tap.
    bool m_isDrawn = false;
};

} // namespace vb
