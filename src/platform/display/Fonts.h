#pragma once

#include "platform/display/Texture.h"

#include <array>
#include <string>

namespace vb {

/// Measures and rasterises lines of UTF-8 text. Measures do not depend on the screen, so neither do layouts.
class Fonts {
public:
    struct Raster {
        Coverage coverage;
        Size size;
        float baseline; ///< From the top.
    };

    explicit Fonts(std::filesystem::path directory);
    ~Fonts();

    float measure(Font font, float size, const std::string& line);
    Raster rasterise(Font font, float pixelSize, const std::string& line);

private:
    struct Face;

    Face& face(Font font);

    std::filesystem::path m_directory;
    std::array<std::unique_ptr<Face>, 4> m_faces;
};

} // namespace vb
