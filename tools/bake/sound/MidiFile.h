#pragma once

#include "bake/sound/Note.h"

#include <string_view>

namespace vb::bake::sound {

/// The notes of a one-track MIDI file as abc2midi writes it, timed in crotchets, in the order they start.
Notes readMidiNotes(std::string_view file);

} // namespace vb::bake::sound
