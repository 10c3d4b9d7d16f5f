#pragma once

#include "internal_data/descriptions/GameMap.h"

namespace vb {

struct PlayerData;

/// A node of the map together with what the save says of it: all that its button needs to know.
struct NodeState : MapNode {
    int resultat = 0;          ///< The best result, in gears.
    bool isUnlocked = false;   ///< Playable.
    bool isUnlockable = false; ///< For sale.
};

/// The nodes of a chapter, in level order, as the save tells of them.
struct ChapterState {
    std::vector<NodeState> nodes;
    bool isRead = false; ///< When not, the save could not be read, and every node shows locked.
};

ChapterState generateData(const PlayerData& data, int chapter);

} // namespace vb
