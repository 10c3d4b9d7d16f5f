#pragma once

#include "bake/clip/Pose.h"
#include "bake/clip/Rig.h"

namespace vb::bake {

/// A character's named poses, from which keys and figures are mixed.
class Poses {
public:
    Poses(const Character& character, const Rig& rig);

    /// The rest state with poses such as `crouch` and `lean*-0.5` added.
    Stance mix(const Words& terms, const Place& wantedAt) const;

    /// Reads `PARTS CHANGE… [; PARTS CHANGE…]…`, from the word `first` on, into `pose`.
    void addChanges(Pose& pose, const Statement& line, size_t first = 0) const;

private:
    void read(const Statement& definition, const Definitions& all, size_t depth);

    const Rig& m_rig;
    std::map<std::string, Pose> m_poses;
};

} // namespace vb::bake
