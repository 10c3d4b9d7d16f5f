#pragma once

#include "bake/draw/Drawing.h"

/// The ways in which clips name the pictures of a sheet.
namespace vb::bake {

/// By id or by number. A flip-book's name means its first picture.
int findPicture(const Sheet& sheet, const std::string& name, const Place& wantedAt);

/// The first `length` pictures of a run such as `smoke.0-11`, `a,b,none*2` or `7-9@`.
std::vector<int> playRun(const Sheet& sheet, std::string run, size_t length, const Place& wantedAt);

} // namespace vb::bake
