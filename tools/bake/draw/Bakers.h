#pragma once

#include "bake/draw/Drawing.h"

/// The two things that a drawing is baked into.
namespace vb::bake {

class Library;
class Workers;

/// The longest side of a texture that every graphics card takes.
inline constexpr int kLargestTexture = 4096;

/// What `sources` made before by the same recipe is kept, rather than drawn again.
std::vector<Output> bakePictures(const Drawing& drawing, Library& library, const Sources& sources, Workers& workers);

/// The atlas and its description.
std::vector<Output> bakeSheet(const Drawing& drawing, const Sheet& sheet, Library& library, const Sources& sources,
                              Workers& workers);

} // namespace vb::bake
