#pragma once

#include "autoplay/Fight.h"
#include "support/KitTest.h"

namespace vb::test {

constexpr CreatureId kCrunch = CreatureId::Crunch;
constexpr CreatureId kBarka = CreatureId::Barka;
constexpr CreatureId kOoble = CreatureId::Ooble;

/// The game with a hand on its battles and survivals.
class FightTest : public KitTest {
protected:
    using KitTest::KitTest;

    VaskBimble& crunch() const { return fight.creature(kCrunch); }
    MachineManager& machines() const { return fight.level().field().machines; }
    static double lossOf(const Attackable& machine) { return machine.hp_value() - machine.hp(); }
    bool said(std::string_view text) { return backend.log().said(text); }
    void seconds(double count) { frames(static_cast<int>(count * kFramesPerSecond)); }

    /// An effect that always takes.
    static void afflict(Attackable& machine, EffectType type, double value = 0, double duration = 5,
                        Attackable* attacker = nullptr)
    {
        const EffectRecord record{
            .effect_type = type, .effect_value = value, .effect_duration = duration, .effect_rate = 1};
        machine.receiveEffect({.attacker = attacker, .effect = record});
    }

    /// A robot that stands and takes what comes.
    VaskTracker& dummy(Vector2D at, std::string_view kind = "vt_10")
    {
        VaskTracker& robot = fight.place(kind, at);
        robot.addAction<Rest>(Priority::kDefence);
        return robot;
    }

    /// Lasts until it is replaced.
    using Rest = ActionOf<ActionMachine>;

    /// An `<enemy>` of a level file.
    static std::string enemy(std::string_view name, int position = 5, double delay = 0)
    {
        return fmt::format(R"(<enemy name="{}" position="{}" spawn_delay="{}"/>)", name, position, delay);
    }

    Fight fight{*this};
};

/// Crunch alone on a field to which no wave comes.
class EmptyFieldTest : public FightTest {
protected:
    EmptyFieldTest() { fight.openEmptyField(); }
};

} // namespace vb::test
