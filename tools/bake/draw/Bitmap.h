#pragma once

#include "bake/Job.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vb::bake {

class Easels;

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width == 0; }
    Box grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box within(const Box& limit) const;
    bool operator==(const Box&) const = default;
};

/// The part of a drawing that a picture shows, in drawing units.
struct View {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Pixels in memory, premultiplied as the rasteriser leaves them.
class Bitmap {
public:
    Bitmap(int width = 0, int height = 0);

    /// Fills the whole image with `view` of the content of an <svg> element.
    void draw(const std::string& svg, const View& view, const Place& place, const Easels& easels);
    void copy(const Bitmap& source, const Box& part, int x, int y);

    Box bounds() const { return {0, 0, m_width, m_height}; }
    /// The smallest box around everything that is not fully transparent.
    Box ink() const;

    /// What a file says of its picture before the pixels, where the game reads it: keywords and their texts, such as
    /// "Size" and the size in drawing units at which the picture shows.
    using Texts = std::vector<std::pair<std::string, std::string>>;

    /// With straight alpha.
    std::string png(const Texts& texts = {}) const;
    /// Over white.
    std::string jpeg(const Texts& texts = {}) const;

private:
    int m_width;
    int m_height;
    std::vector<uint32_t> m_pixels;
};

} // namespace vb::bake
