#pragma once

#include "internal_data/FighterData.h"
#include "internal_data/LevelId.h"
#include "platform/data/Xml.h"

/// What the readers of the descriptions share. Each throws, with file, line and attribute, on what play could not use.
namespace vb {

/// A whole number of 0 or more.
int readCount(const XmlNode& node, std::string_view attribute);
double readPositive(const XmlNode& node, std::string_view attribute);
LevelId readLevelId(const XmlNode& node, std::string_view attribute);
/// The level that brings a creature or a gadget; nothing for one that is owned from the start.
std::optional<LevelId> readUnlockNode(const XmlNode& node);

/// Where several children have the id, the last one counts.
const XmlNode* findChildWithId(const XmlNode& parent, std::string_view id);
const XmlNode& childWithId(const XmlNode& parent, std::string_view id);

Statistics readStatistics(const XmlNode& level);

/// `kind` says which effect it is and `values` how strong; a value that this effect does not use may be left out.
EffectRecord readEffect(const XmlNode& kind, const XmlNode& values);
AbilityStats readAbility(const XmlNode& ability, const XmlNode& level);
/// An ability that also has a reach and a rate.
AbilityStats readAttack(const XmlNode& ability, const XmlNode& level);

} // namespace vb
