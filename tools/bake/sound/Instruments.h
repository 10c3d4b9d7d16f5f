#pragma once

#include "bake/Job.h"

#include <string_view>

namespace vb::bake::sound {

/// A preset of the General MIDI sound font, under the name that scores and recipes call it by.
struct Instrument {
    std::string_view name;
    int program = 0;
    int bank = 0;
};

Instrument instrumentNamed(std::string_view name, const Place& place);

/// The key that strikes this drum in a kit.
int drumNamed(std::string_view name, const Place& place);

} // namespace vb::bake::sound
