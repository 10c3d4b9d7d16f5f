#pragma once

#include "platform/Mixer.h"

namespace vb {

/// The machine's sound output, or nothing when it has none.
std::unique_ptr<Mixer> openSdlMixer();

} // namespace vb
