#pragma once

#include "play/factory/MachineFactory.h"

#include <map>

namespace vb {

class SpriteManager;

/// The kinds as their drawings measure them: sizes, eyes, centres and muzzles come from the anchors baked into each
/// figure's sheet, so that a redrawn figure moves its shots and marks with it. Each kind is fitted once, when first
/// asked for.
class FittedKinds {
public:
    explicit FittedKinds(SpriteManager& sprites) : m_sprites(sprites) {}

    const RobotEntry& robot(const RobotEntry& kind);
    const CreatureEntry& creature(CreatureId id);
    const ShotEntry& shot(AbilityId attack) { return creature(attack.creature).shots.at(attack.number - 1); }

    const FoodEntry& food(const FoodEntry& kind);

    /// The figures of a pursuit, with their bodies as they run.
    const FactoryEntry& runner(CreatureId id);
    const FactoryEntry& pursuitRobot(PursuitRobot kind);

private:
    const FigureAnchors& anchorsOf(const FactoryEntry& figure);
    FactoryEntry asRunner(FactoryEntry figure);
    template <typename Kind>
    const Kind& byName(std::map<std::string_view, Kind>& known, const Kind& kind);

    SpriteManager& m_sprites;
    std::map<std::string_view, RobotEntry> m_robots;
    std::map<std::string_view, FoodEntry> m_foods;
    std::array<std::optional<CreatureEntry>, 3> m_creatures;
    std::array<std::optional<FactoryEntry>, 3> m_runners;
    std::array<std::optional<FactoryEntry>, 4> m_pursuitRobots;
};

} // namespace vb
