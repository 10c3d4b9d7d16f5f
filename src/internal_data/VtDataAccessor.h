#pragma once

#include "internal_data/FighterData.h"

#include <map>

namespace vb {

class XmlNode;

/// The robots of "xml/enemies.xml", from which each robot that enters play gets a record of its own.
class VtDataAccessor {
public:
    explicit VtDataAccessor(const XmlNode& trackers);

    /// Lets a level check its robots when it is read, rather than in the middle of a wave.
    bool hasType(const std::string& typeId) const { return m_robots.contains({typeId, 1}); }

    /// Throws std::out_of_range for a type or a level that is not described.
    VtData getVtData(int instanceId, const std::string& typeId, int level = 1) const;

private:
    std::map<std::pair<std::string, int>, VtData> m_robots; ///< by type and level
};

} // namespace vb
