#pragma once

#include "bake/sound/Signal.h"

#include <string>

namespace vb::bake::sound {

/// An MP3 file that decodes to exactly as many samples as went in, so that a loop has no gap.
std::string encodeMp3(const Recording& recording);

} // namespace vb::bake::sound
