/*
 * Fits kinds to the anchors of their drawings and caches the results. The MachineFactory functions
 * scale anchors into touch boxes and key points; the FittedKinds methods fit a kind on its first
 * request and return the stored copy afterwards. The returned references last as long as the
 * FittedKinds object, because map nodes do not move and an array entry is filled once.
 */
#include "play/factory/FittedKinds.h"

#include "utils/SpriteManager.h"

namespace vb {

float MachineFactory::fitTouch(FactoryEntry& figure, const FigureAnchors& anchors, float fingerRoom)
{
    const auto [width, height] = anchors.size(anchor::body) * figure.customScale;
    // The extra room goes below the feet. With a height of 100 and a room of 20, the box is 120
    // tall and runs from 100 above the origin to 20 below it. The height returned leaves the room
    // out.
    figure.touchBox = TouchBox{width, height + fingerRoom, fingerRoom};
    return height;
}

float MachineFactory::fitBody(FactoryEntry& figure, const FigureAnchors& anchors, float fingerRoom)
{
    const float height = fitTouch(figure, anchors, fingerRoom);
    const float scale = figure.customScale;
    figure.hitOrigin = anchors.point(anchor::centre) * scale;
    figure.eyes = anchors.point(anchor::eye) * scale;
    figure.face = Bounds::from(anchors.point(anchor::brow) * scale, {});
    figure.face.include(Bounds::from(anchors.point(anchor::chin) * scale, {}));
    return height;
}

template <typename Kind>
const Kind& FittedKinds::byName(std::map<std::string_view, Kind>& known, const Kind& kind)
{
    // The name alone is the key, so two kinds under one name would share the first one's fit. The
    // map stores a view of it, whose text must outlive the map.
    if (const auto found = known.find(kind.figure.name); found != known.end())
        return found->second;
    return known.emplace(kind.figure.name, MachineFactory::fitted(kind, anchorsOf(kind.figure))).first->second;
}

const RobotEntry& FittedKinds::robot(const RobotEntry& kind)
{
    return byName(m_robots, kind);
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
    return byName(m_foods, kind);
}

const FactoryEntry& FittedKinds::runner(CreatureId id)
{
    std::optional<FactoryEntry>& known = m_runners.at(slotOf(id));
    // Starts from the fitted creature, so its eyes and hit origin carry over, and asRunner() then
    // replaces its touch box.
    if (!known)
        known = asRunner(MachineFactory::runner(creature(id).figure));
    return *known;
}

const FactoryEntry& FittedKinds::pursuitRobot(PursuitRobot kind)
{
    std::optional<FactoryEntry>& known = m_pursuitRobots.at(static_cast<std::size_t>(kind));
    if (!known)
        known = asRunner(MachineFactory::pursuitRobot(kind));
    return *known;
}

FactoryEntry FittedKinds::asRunner(FactoryEntry figure)
{
    MachineFactory::fitRunner(figure, anchorsOf(figure));
    return figure;
}

const FigureAnchors& FittedKinds::anchorsOf(const FactoryEntry& figure)
{
    // The anchors belong to the main sheet: graphics "crunch" reads "crunch_main".
    return m_sprites.anchors(std::string(figure.graphics) + "_main");
}

} // namespace vb
