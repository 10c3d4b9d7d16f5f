#pragma once

#include "platform/Geometry.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vb {

/// What a picture's file says of it before its pixels.
struct PictureFacts {
    Size pixels;
    std::optional<Size> shown;
    std::map<std::string, Vector2D, std::less<>> anchors;
    std::string drawing; ///< Where in the content it is drawn, when the file says so.
};

/// The header of a PNG or JPEG, read by the same library that decodes its pixels, so that the size it gives is the size
/// that would be decoded. Nothing when the file is of neither kind or is broken before its pixels.
std::optional<PictureFacts> readPictureFacts(const std::filesystem::path& path);

} // namespace vb
