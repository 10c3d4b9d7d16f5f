#pragma once

#include "platform/display/Texture.h"

namespace vb {

class Display;
class Log;
class Renderer;

/// A picture of the screen, to look at or to check.
class Screenshot {
public:
    Screenshot(int width, int height, std::vector<Color> pixels)
        : m_width(width), m_height(height), m_pixels(std::move(pixels))
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color at(int x, int y) const { return m_pixels.at(static_cast<std::size_t>(y) * m_width + x); }
    void savePng(const std::filesystem::path& file) const;

private:
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

/// Takes screenshots with the real renderer, but without a display.
class Camera {
public:
    explicit Camera(Log& log);
    ~Camera();

    Screenshot shoot(Display& display);

private:
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace vb
