#pragma once

#include "bake/sound/Note.h"
#include "bake/sound/Statement.h"

namespace vb::bake::sound {

/// Music as it is written, in pieces that each remember their line.
using Notation = std::vector<Line>;

struct Metre {
    int beats = 4;
    int unit = 4;

    double crotchets() const { return 4.0 * beats / unit; }
};

struct Passage {
    Notes notes;
    int bars = 0;
};

/// Has abc2midi read one voice, written in quavers. Whatever it complains of, such as a short bar, is an error.
Passage readAbc(const Notation& notation, Metre metre, const Line& key);

} // namespace vb::bake::sound
