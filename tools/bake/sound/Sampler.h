#pragma once

#include "bake/sound/Instruments.h"
#include "bake/sound/Note.h"
#include "bake/sound/Signal.h"

namespace vb::bake::sound {

/// Plays notes (timed in seconds) on one instrument of the sound font, dry, until the last has died away.
Signal playNotes(const Instrument& instrument, const Notes& notes);

} // namespace vb::bake::sound
