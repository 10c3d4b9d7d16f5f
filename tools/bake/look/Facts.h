#pragma once

#include "bake/look/BakedClips.h"

namespace vb::bake {

/// A clip in a few lines: its held frames, and what changes on each layer and when.
std::string describeClip(const BakedClip& clip, const std::vector<BakedPicture>& sheet);

} // namespace vb::bake
