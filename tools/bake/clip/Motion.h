#pragma once

#include "bake/clip/Poses.h"

/// The first half of making a clip: the parts move, each relative to its parent.
namespace vb::bake {

/// The keywords of the lines that only make sense before the rig is flattened.
inline const Words kMotionKeywords = {"key", "loop", "track", "add", "lag"};

/// Plays those of the lines that have one of the keywords above, and flattens each frame.
Film playMotion(const Statements& lines, size_t length, const Rig& rig, const Poses& poses);

} // namespace vb::bake
