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

std::vector<NodeState> generateData(const PlayerData& data, int chapter)
{
    const ChapterLevels rows = data.dataAccessor.getAllLevelsByChapter()[chapter];
    std::vector<NodeState> states;
    for (const MapNode& node : data.gameMap.chapter(chapter))
        states.push_back(stateOf(node, rows));
    return states;
}

} // namespace vb
