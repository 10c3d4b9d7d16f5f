#include "play/factory/FittedKinds.h"

#include "utils/SpriteManager.h"

namespace vb {

float MachineFactory::fitTouch(FactoryEntry& figure, const FigureAnchors& anchors, float fingerRoom)
{
    const auto [width, height] = anchors.size(anchor::body) * figure.customScale;
    figure.touchBox = TouchBox{width, height + fingerRoom, fingerRoom};
    return height;
}

float MachineFactory::fitBody(FactoryEntry& figure, const FigureAnchors& anchors, float fingerRoom)
{
    const float height = fitTouch(figure, anchors, fingerRoom);
    const float scale = figure.customScale;
    figure.hitOrigin = anchors.point(anchor::centre) * scale;
    figure.eyes = anchors.point(anchor::eye) * scale;
    return height;
}

const RobotEntry& FittedKinds::robot(const RobotEntry& kind)
{
    if (const auto known = m_robots.find(kind.figure.name); known != m_robots.end())
        return known->second;
    return m_robots.emplace(kind.figure.name, MachineFactory::fitted(kind, anchorsOf(kind.figure))).first->second;
}

const CreatureEntry& FittedKinds::creature(CreatureId id)
{
    std::optional<CreatureEntry>& known = m_creatures.at(slotOf(id));
    if (!known) {
        const CreatureEntry& kind = MachineFactory::creature(id);
        known = MachineFactory::fitted(kind, anchorsOf(kind.figure));
    }
    return *known;
}

const FoodEntry& FittedKinds::food(const FoodEntry& kind)
{
    if (const auto known = m_foods.find(kind.figure.name); known != m_foods.end())
        return known->second;
    return m_foods.emplace(kind.figure.name, MachineFactory::fitted(kind, anchorsOf(kind.figure))).first->second;
}

const FactoryEntry& FittedKinds::runner(CreatureId id)
{
    std::optional<FactoryEntry>& known = m_runners.at(slotOf(id));
    if (!known) {
        known = MachineFactory::runner(creature(id).figure);
        MachineFactory::fitRunner(*known, anchorsOf(*known));
    }
    return *known;
}

const FactoryEntry& FittedKinds::pursuitRobot(PursuitRobot kind)
{
    std::optional<FactoryEntry>& known = m_pursuitRobots.at(static_cast<std::size_t>(kind));
    if (!known) {
        known = MachineFactory::pursuitRobot(kind);
        MachineFactory::fitRunner(*known, anchorsOf(*known));
    }
    return *known;
}

const FigureAnchors& FittedKinds::anchorsOf(const FactoryEntry& figure)
{
    return m_sprites.anchors(std::string(figure.graphics) + "_main");
}

} // namespace vb
