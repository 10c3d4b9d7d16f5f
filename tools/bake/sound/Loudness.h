#pragma once

#include "bake/sound/Signal.h"

namespace vb::bake::sound {

/// How loud a recording seems while it sounds, its pauses left out, in dB below full scale (close to LUFS).
double loudnessOf(std::span<const Signal> channels);

/// The same for the loudest fifth of a second, which is how a short sound is judged.
double loudestMomentOf(std::span<const Signal> channels);

/// Ducks the recording smoothly around any peak that would clip once encoded. The end is taken to join the start.
void limitPeaks(Recording& recording);

} // namespace vb::bake::sound
