#pragma once

#include <string>

namespace vb::bake {

class Animator;

/// All of a character's clips as the JSON that the game reads.
std::string writeClipTable(Animator& animator);

} // namespace vb::bake
