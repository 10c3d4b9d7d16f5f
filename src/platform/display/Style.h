#pragma once

#include <cstdint>

namespace vb {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

/// How a picture meets what is already drawn beneath it. Besides the usual two, the rules of compositing by which a
/// layer is cut to a shape.
enum class BlendMode : std::uint8_t {
    Normal,
    Multiply,
    SourceIn,       ///< Takes the place of what is beneath, only where something is.
    SourceAtop,     ///< Over what is beneath, only where something is.
    DestinationIn,  ///< Keeps what is beneath only where it is itself.
    DestinationOut, ///< Keeps what is beneath only where it is not.
};

/// The four faces, each read from the file of its name in "fonts/".
enum class Font : std::uint8_t { Text, Script, Title, Hand };

} // namespace vb
