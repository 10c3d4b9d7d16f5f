#pragma once

#include "bake/clip/Film.h"

#include <map>

namespace vb::bake {

struct Sheet;

/// The values that a pose gives to some channels of some parts.
using Pose = std::map<std::pair<size_t, Channel>, double>;

/// Reads a word such as `r=10`, `pic=head_grin` or `hide` into `pose`.
void readChange(Pose& pose, const Parts& parts, const std::string& word, const Statement& line, const Sheet& sheet);

/// Adds `weight` times the pose: places and turns add up, scales multiply, and the rest is replaced.
void blend(Stance& stance, const Pose& pose, double weight);

/// Replaces the channels that the pose gives.
void impose(Stance& stance, const Pose& pose);

} // namespace vb::bake
