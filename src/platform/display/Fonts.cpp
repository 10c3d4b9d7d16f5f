#include "platform/display/Fonts.h"

#include "platform/Files.h"
#include "platform/sdl/SdlPointer.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <utility>

namespace vb {
namespace {

constexpr std::array kFileNames{"text.ttf", "script.ttf", "title.ttf", "hand.ttf"};
constexpr int kMeasuringSize = 256;

// Sizes are whole points, so a quarter of the usual 72 dots to the inch gives quarter pixels.
constexpr int kStepsPerPixel = 4;
constexpr unsigned kDpi = 72 / kStepsPerPixel;

using FontPointer = SdlPointer<TTF_Font, TTF_CloseFont>;

FontPointer open(const std::filesystem::path& file, int hinting)
{
    FontPointer font(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!font)
        throw SetupError(fmt::format("{}: cannot be read", file.string()));
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

/// How far below its top a rendered line stands. An accented capital can rise above the ascent, and pushes the line
/// down.
int baselineOf(TTF_Font* font, const std::string& line)
{
    const SdlPointer<void, SDL_free> decoded(SDL_iconv_string("UTF-32LE", "UTF-8", line.c_str(), line.size() + 1));
    int baseline = TTF_FontAscent(font);
    for (const auto* letter = static_cast<const Uint32*>(decoded.get()); letter && *letter; ++letter) {
        int top = 0;
        TTF_GlyphMetrics32(font, SDL_SwapLE32(*letter), nullptr, nullptr, nullptr, &top, nullptr);
        baseline = std::max(baseline, top);
    }
    return baseline;
}

} // namespace

/// Opened twice, since resizing a font empties its glyph cache.
struct Fonts::Face {
    FontPointer measuring;
    FontPointer drawing;
    int drawingSteps = 0;
};

Fonts::Fonts(std::filesystem::path directory) : m_directory(std::move(directory))
{
    if (TTF_Init() != 0)
        throw SetupError(fmt::format("cannot draw text: {}", TTF_GetError()));
}

Fonts::~Fonts()
{
    m_faces = {};
    TTF_Quit();
}

float Fonts::measure(Font font, float size, const std::string& line)
{
    int width = 0;
    TTF_SizeUTF8(face(font).measuring.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) * size / kMeasuringSize;
}

Fonts::Raster Fonts::rasterise(Font font, float pixelSize, const std::string& line)
{
    Face& chosen = face(font);
    const int steps = std::max(kStepsPerPixel, static_cast<int>(std::lround(pixelSize * kStepsPerPixel)));
    if (std::exchange(chosen.drawingSteps, steps) != steps)
        TTF_SetFontSizeDPI(chosen.drawing.get(), steps, kDpi, kDpi);

    // White on black makes each pixel's palette index its coverage.
    const SurfacePointer surface(
        TTF_RenderUTF8_Shaded(chosen.drawing.get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface)
        return {};
    Raster raster{.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)},
                  .baseline = static_cast<float>(baselineOf(chosen.drawing.get(), line))};
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        raster.coverage.insert(raster.coverage.end(), row, row + surface->w);
    return raster;
}

Fonts::Face& Fonts::face(Font font)
{
    const auto index = static_cast<std::size_t>(font);
    auto& slot = m_faces.at(index);
    if (!slot) {
        const auto file = m_directory / kFileNames.at(index);
        slot = std::make_unique<Face>(Face{open(file, TTF_HINTING_NONE), open(file, TTF_HINTING_LIGHT_SUBPIXEL)});
    }
    return *slot;
}

} // namespace vb
