/*
 * Builds the shared objects in the order in which the header declares them: dataAccessor must come
 * first, because vbDataController keeps a reference to it and already uses the save through it
 * while being constructed.
 */
#include "internal_data/PlayerData.h"

#include "platform/Log.h"
#include "platform/data/Xml.h"

namespace vb {
namespace {

Bimbles loadBimbles(const Directories& directories, Log& log)
{
    log.print("LOADING XML --> player_characters");
    return Bimbles(XmlNode::load(directories.resources / "xml/player_characters.xml"));
}

} // namespace

PlayerData::PlayerData(const Directories& directories, Log& log, const Analytics& analytics, std::time_t now)
    : dataAccessor(directories, now, log, analytics),
      vbDataController(loadBimbles(directories, log), dataAccessor, log),
      vtDataAccessor(XmlNode::load(directories.resources / "xml/enemies.xml")),
      gameMap(XmlNode::load(directories.resources / "xml/game_map.xml"))
{
}

} // namespace vb
