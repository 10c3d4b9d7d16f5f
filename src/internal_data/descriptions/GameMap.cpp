/*
 * Reads the map against the fixed shape in kLevelsInChapter, chapter by chapter, and tells which
 * levels a win opens. Any other number of chapters or nodes is refused, so chapter() and node()
 * can index by number. Each node stores the level that opens it, so openedBy has to search them
 * all.
 */
#include "internal_data/descriptions/GameMap.h"

#include "internal_data/descriptions/Reading.h"

#include <fmt/core.h>

#include <algorithm>

namespace vb {
namespace {

using NamedType = std::pair<std::string_view, LevelType>;

constexpr NamedType kLevelTypes[] = {
    {"fight", LevelType::Fight},
    {"survival", LevelType::Survival},
    {"pursuit", LevelType::Pursuit},
};

LevelId readLink(LevelId id, const XmlNode& node)
{
    const LevelId link = readLevelId(node, "link_node_id");
    // Checked against the fixed shape, so a link may point to a node that has not been read yet.
    if (!GameMap::contains(link) || link == id)
        node.fail("link_node_id", fmt::format("{} is not another node of the map", link.key()));
    return link;
}

MapNode readNode(LevelId id, const XmlNode& node)
{
    return {id, node.choice("type", kLevelTypes), readCount(node, "unlock_cost"),
            id == kFirstLevel ? std::nullopt : std::optional(readLink(id, node))};
}

std::vector<MapNode> readChapter(int chapter, const XmlNode& chapitre)
{
    std::vector<MapNode> nodes;
    for (LevelId id{chapter, 1}; GameMap::contains(id); ++id.number)
        nodes.push_back(readNode(id, childWithId(chapitre, id.key())));
    // Every expected id was found above, so a different count means a surplus or repeated node.
    if (chapitre.children().size() != nodes.size())
        chapitre.fail(fmt::format("needs exactly {} nodes", nodes.size()));
    return nodes;
}

} // namespace

std::string_view nameOf(LevelType type)
{
    // The result is used without a check for the end: every LevelType needs an entry in
    // kLevelTypes.
    return std::ranges::find(kLevelTypes, type, &NamedType::second)->first;
}

GameMap::GameMap(const XmlNode& map)
{
    const auto chapters = map.children("chapitre");
    if (chapters.size() != kChapterCount)
        map.fail(fmt::format("needs exactly {} <chapitre>", kChapterCount));
    for (int i = 0; i < kChapterCount; ++i)
        m_chapters[i] = readChapter(i + 1, chapters[i]);
}

std::vector<LevelId> GameMap::openedBy(LevelId won) const
{
    std::vector<LevelId> opened;
    for (const auto& nodes : m_chapters)
        for (const MapNode& candidate : nodes)
            if (candidate.link_node_id == won)
                opened.push_back(candidate.id);
    return opened;
}

} // namespace vb
