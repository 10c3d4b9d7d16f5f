#pragma once

#include "bake/draw/Handle.h"

#include <cairo.h>

#include <filesystem>
#include <string>

namespace vb::bake {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

/// The widest that a board of pictures gets, to fit a screen.
inline constexpr int kWidestBoard = 1900;

/// A PNG or JPEG file.
Surface loadSurface(const std::filesystem::path& path);

/// A picture on which others are laid out with labels, for a person to look at.
class Board {
public:
    static constexpr int kLabelHeight = 16;

    Board(int width, int height, bool isDark);

    /// The background of one picture.
    void panel(double x, double y, double width, double height);
    void line(double fromX, double fromY, double toX, double toY);
    /// Smaller if it would be wider than `room`.
    void label(const std::string& text, double x, double top, double room);
    void paste(const Surface& picture, double x, double y, double scale = 1);
    void save(const std::filesystem::path& path) const;

    cairo_t* cairo() { return m_cairo.get(); }

private:
    void setShade(double onLight, double alpha = 1);

    Surface m_surface;
    Handle<cairo_t, cairo_destroy> m_cairo;
    bool m_isDark;
};

} // namespace vb::bake
