#pragma once

#include "bake/draw/Owned.h"
#include "platform/display/Style.h"

#include <cairo.h>

#include <filesystem>
#include <string>

namespace vb::bake {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// The widest that a board of pictures gets, to fit a screen.
inline constexpr int kWidestBoard = 1900;

struct Palette {
    Color paper;
    Color panel;
    Color ink;

    static Palette of(bool isDark);
};

/// A PNG or JPEG file.
Surface loadSurface(const std::filesystem::path& path);

/// A picture on which others are laid out with labels, for a person to look at.
class Board {
public:
    static constexpr int kLabelHeight = 16;

    Board(int width, int height, const Palette& palette);

    /// The background of one picture.
    void panel(double x, double y, double width, double height);
    void fill(double x, double y, double width, double height, Color color);
    /// Smaller if it would be wider than `room`.
    void label(const std::string& text, double x, double top, double room);
    void paste(const Surface& picture, double x, double y, double scale = 1);
    void save(const std::filesystem::path& path) const;

private:
    void setColor(Color color);

    Surface m_surface;
    Owned<cairo_t, cairo_destroy> m_cairo;
    Palette m_palette;
};

} // namespace vb::bake
