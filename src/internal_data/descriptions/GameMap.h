#pragma once

#include "internal_data/LevelId.h"

#include <array>
#include <span>
#include <vector>

namespace vb {

class XmlNode;

enum class LevelType { Fight, Survival, Pursuit };

/// "fight", "survival" or "pursuit", as the map description and the level icons write it.
std::string_view nameOf(LevelType type);

struct MapNode {
    LevelId id;
    LevelType type = LevelType::Fight;
    int unlock_cost = 0;                 ///< synapses
    std::optional<LevelId> link_node_id; ///< the level whose win opens this one; the first level has none
};

/// "xml/game_map.xml": the levels of each chapter, their modes and prices, and which opens which.
class GameMap {
public:
    /// The map's pages are drawn for exactly these.
    static constexpr std::array kLevelsInChapter{14, 13, 13, 13, 13};
    static constexpr int kChapterCount = kLevelsInChapter.size();

    static constexpr bool contains(LevelId id)
    {
        return id.chapter >= 1 && id.chapter <= kChapterCount && id.number >= 1 &&
               id.number <= kLevelsInChapter[id.chapter - 1];
    }
    static constexpr bool endsChapter(LevelId id) { return contains(id) && !contains({id.chapter, id.number + 1}); }

    explicit GameMap(const XmlNode& map);

    /// The nodes of a chapter, from 1, in level order.
    std::span<const MapNode> chapter(int number) const { return m_chapters.at(number - 1); }
    const MapNode& node(LevelId id) const { return m_chapters.at(id.chapter - 1).at(id.number - 1); }
    /// The levels that winning `won` unlocks.
    std::vector<LevelId> openedBy(LevelId won) const;

private:
    std::array<std::vector<MapNode>, kChapterCount> m_chapters;
};

} // namespace vb
