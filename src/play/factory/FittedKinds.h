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

private:
    const FigureAnchors& anchorsOf(const FactoryEntry& figure);

    SpriteManager& m_sprites;
    std::map<std::string_view, RobotEntry> m_robots;
    std::array<std::optional<CreatureEntry>, 3> m_creatures;
};

} // namespace vb
