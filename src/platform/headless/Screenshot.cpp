/*
 * Draws the display tree through a hidden renderer, reads the pixels back and keeps them as plain
 * colours, which can be saved as a PNG.
 */
#include "platform/headless/Screenshot.h"

#include "platform/Files.h"
#include "platform/display/Display.h"
#include "platform/sdl/Renderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace vb {

void Screenshot::savePng(const std::filesystem::path& file) const
{
    std::vector<Color> pixels = m_pixels; // SDL wants pixels that it may write to.
    const int pitch = m_width * static_cast<int>(sizeof(Color));
    // The surface only borrows the pixels, so the vector must outlive it.
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), m_width, m_height, 0, pitch, SDL_PIXELFORMAT_RGB24));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw SetupError(fmt::format("{}: {}", file.string(), SDL_GetError()));
}

Camera::Camera(Log& log)
{
    // Must come before the renderer opens the video system; the override priority also beats the
    // environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_renderer = std::make_unique<Renderer>("camera", Size{1, 1}, SDL_WINDOW_HIDDEN, log);
}

Camera::~Camera() = default;

Screenshot Camera::shoot(Display& display)
{
    DrawList quads;
    display.draw(quads);
    m_renderer->releaseUnused();
    const SurfacePointer picture = m_renderer->capture(quads, display.contentSize);

    const auto* first = static_cast<const SDL_Color*>(picture->pixels);
    std::vector<Color> pixels(static_cast<std::size_t>(picture->w) * picture->h);
    // Reads the rows as one run, which holds because four-byte pixels leave no padding at a row's
    // end. Alpha is dropped.
    std::transform(first, first + pixels.size(), pixels.begin(), [](SDL_Color each) {
        return Color{each.r, each.g, each.b};
    });
    return {picture->w, picture->h, std::move(pixels)};
}

} // namespace vb
