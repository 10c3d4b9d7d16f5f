#pragma once

#include "bake/Job.h"

namespace vb::bake {

/// Plays the score "music/NAME.abc" into "audio/music/NAME.mp3".
std::vector<Output> bakeMusic(const std::string& path, Sources& sources);

/// Synthesises each recipe of a ".sfx" file into "audio/sfx/NAME.mp3".
std::vector<Output> bakeEffects(const std::string& path, Sources& sources);

} // namespace vb::bake
