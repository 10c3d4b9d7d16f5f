/*
 * Draws labelled pictures onto one cairo surface and writes it out as a PNG. loadSurface turns an
 * image file into a surface that paste can draw, while panel, fill and label draw straight onto
 * the board. The drawing calls share one cairo context, so colour and font size carry over between
 * them unless set again. Later calls paint over earlier ones, so a background must come before its
 * picture.
 */
#include "bake/look/Board.h"

#include <stb_image.h>

#include <cstdint>

namespace vb::bake {
namespace {

constexpr double kFontSize = 12;
constexpr Palette kLight{{232, 237, 234}, {191, 199, 195}, {25, 26, 25}};
constexpr Palette kDark{{17, 18, 17}, {54, 56, 55}, {220, 230, 225}};

} // namespace

Palette Palette::of(bool isDark)
{
    return isDark ? kDark : kLight;
}

Surface loadSurface(const std::filesystem::path& path)
{
    int width = 0, height = 0;
    // Asking for 4 channels gives RGBA bytes whatever the file holds, so the loop below can step
    // by 4.
    const Owned<stbi_uc, stbi_image_free> rgba(stbi_load(path.c_str(), &width, &height, nullptr, 4));
    if (!rgba)
        throw std::runtime_error("cannot read the picture " + path.string());
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (int k = 0; k < width * height; ++k) {
        const stbi_uc* pixel = rgba.get() + 4 * k;
        const uint32_t alpha = pixel[3];
        // Cairo wants colours already multiplied by alpha in one 32-bit word: red 200 at alpha 128
        // is stored as 200 * 128 / 255 = 100.
        pixels[k] = alpha << 24 | pixel[0] * alpha / 255 << 16 | pixel[1] * alpha / 255 << 8 | pixel[2] * alpha / 255;
    }
    // Cairo must be told that its pixels were written directly, or it may draw from stale copies.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

Board::Board(int width, int height, const Palette& palette)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), m_cairo(cairo_create(m_surface.get())),
      m_palette(palette)
{
    setColor(m_palette.paper);
    cairo_paint(m_cairo.get());
}

void Board::panel(double x, double y, double width, double height)
{
    setColor(m_palette.panel);
    cairo_rectangle(m_cairo.get(), x, y, width, height);
    cairo_fill(m_cairo.get());
}

void Board::fill(double x, double y, double width, double height, Color color)
{
    setColor(color);
    cairo_rectangle(m_cairo.get(), x, y, width, height);
    cairo_fill(m_cairo.get());
}

void Board::label(const std::string& text, double x, double top, double room)
{
    cairo_text_extents_t extents;
    // The size is set anew because an earlier label may have left a smaller one.
    cairo_set_font_size(m_cairo.get(), kFontSize);
    cairo_text_extents(m_cairo.get(), text.c_str(), &extents);
    if (extents.x_advance > room)
        cairo_set_font_size(m_cairo.get(), kFontSize * room / extents.x_advance);
    setColor(m_palette.ink);
    // Cairo places text by its baseline, hence one font size below the top.
    cairo_move_to(m_cairo.get(), x, top + kFontSize);
    cairo_show_text(m_cairo.get(), text.c_str());
}

void Board::paste(const Surface& picture, double x, double y, double scale)
{
    cairo_save(m_cairo.get());
    // Moving before scaling keeps x and y in board pixels; the restore below keeps both from
    // affecting later drawing.
    cairo_translate(m_cairo.get(), x, y);
    cairo_scale(m_cairo.get(), scale, scale);
    cairo_set_source_surface(m_cairo.get(), picture.get(), 0, 0);
    cairo_paint(m_cairo.get());
    cairo_restore(m_cairo.get());
}

void Board::save(const std::filesystem::path& path) const
{
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (const cairo_status_t status = cairo_surface_write_to_png(m_surface.get(), path.c_str()))
        throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
}

void Board::setColor(Color color)
{
    cairo_set_source_rgb(m_cairo.get(), color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

} // namespace vb::bake
