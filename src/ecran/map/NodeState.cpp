#include "ecran/map/NodeState.h"

#include "internal_data/PlayerData.h"

namespace vb {
namespace {

NodeState stateOf(const MapNode& node, const ChapterLevels& rows)
{
    NodeState state{node};
    if (const auto row = rows.find(node.id); row != rows.end()) {
        state.resultat = row->second.best;
        state.isUnlocked = row->second.unlocked;
        // What opens a first node lies in another chapter; the map gives it a locked row to put it on sale.
        state.isUnlockable = node.id.number == 1 && !state.isUnlocked;
    } else if (node.link_node_id) {
        const auto link = rows.find(*node.link_node_id);
        state.isUnlockable = link != rows.end() && link->second.unlocked;
    }
    return state;
}

} // namespace

ChapterState generateData(const PlayerData& data, int chapter)
{
    auto chapters = data.dataAccessor.getAllLevelsByChapter();
    const ChapterLevels rows = chapters ? (*chapters)[chapter] : ChapterLevels{};
    ChapterState state{.isRead = chapters.has_value()};
    for (const MapNode& node : data.gameMap.chapter(chapter))
        state.nodes.push_back(stateOf(node, rows));
    return state;
}

} // namespace vb
