/*
 * Turns draw lists into pictures with SDL's accelerated renderer. Textures are uploaded when first
 * met and again when their stamp changes; masked layers are themselves drawn, recursively, into
 * textures of their own. Hence the fixed order: upload everything a list needs, begin the target,
 * then draw. Quads gather as vertices in one shared buffer, which is flushed whenever texture or
 * blend mode changes. Only decoding runs on other threads; uploads and drawing stay on the calling
 * one.
 */
#include "platform/sdl/Renderer.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SignalStack.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <span>

namespace vb {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr std::size_t kDecodersAtOnce = 8;
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

SDL_BlendMode blendOf(SDL_BlendFactor source, SDL_BlendFactor destination, SDL_BlendFactor alphaSource,
                      SDL_BlendFactor alphaDestination)
{
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, alphaSource, alphaDestination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode blendOf(SDL_BlendFactor source, SDL_BlendFactor destination)
{
    return blendOf(source, destination, source, destination);
}

// Colours are premultiplied, so each mode is the compositing rule of its name.
SDL_BlendMode blendOf(BlendMode mode)
{
    switch (mode) {
    case BlendMode::Multiply:
        // An opaque source gives the plain product, and a fully transparent one leaves the
        // destination as it was.
        return blendOf(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case BlendMode::SourceIn:
        return blendOf(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO);
    case BlendMode::SourceAtop:
        // The alpha factors of zero and one keep the destination's alpha, so nothing is painted
        // beyond its shape.
        return blendOf(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ZERO,
                       SDL_BLENDFACTOR_ONE);
    case BlendMode::DestinationIn:
        return blendOf(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    case BlendMode::DestinationOut:
        return blendOf(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Normal:
        break;
    }
    return blendOf(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

/// Returns whether every pixel is opaque.
bool premultiply(SDL_Surface& surface)
{
    bool isOpaque = true;
    const std::span pixels(static_cast<SDL_Color*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h);
    for (SDL_Color& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        isOpaque = false;
        // Adding 127 rounds to nearest: 200 at alpha 130 gives 26127 / 255 = 102, where plain
        // division would give 101.
        for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<Uint8>((*channel * pixel.a + 127) / 255);
    }
    return isOpaque;
}

/// Pixels as many as the texture holds, row after row.
void setPixels(const auto& uploaded, const std::vector<SDL_Color>& pixels)
{
    SDL_UpdateTexture(uploaded.pixels.get(), nullptr, pixels.data(),
                      static_cast<int>(uploaded.size.width) * kBytesPerPixel);
}

[[noreturn]] void fail(std::string_view what)
{
    throw SetupError(fmt::format("{}: {}", what, SDL_GetError()));
}

} // namespace

Renderer::Renderer(const std::string& title, Size size, Uint32 windowFlags, Log& log) : m_log(log)
{
    if (!m_video.isRunning())
        fail("cannot open the display");
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.width), static_cast<int>(size.height),
                                    windowFlags | SDL_WINDOW_OPENGL));
    if (!m_window)
        fail("cannot open a window");
    // SDL's software renderer neither filters nor masks, so there is no falling back on it.
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!m_renderer)
        fail("cannot draw with OpenGL");
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); // Now, or the first decoders would race to do it.
}

Size Renderer::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The largest go first, so that the last to be held twice, decoded and uploaded, are small ones.
void Renderer::prepare(std::vector<const Texture*> files)
{
    std::erase_if(files, [this](const Texture* file) { return m_uploaded.contains(file); });
    std::ranges::sort(files, std::greater(), [](const Texture* file) { return file->size.width * file->size.height; });

    std::vector<std::future<Decoded>> decoding;
    for (std::size_t next = 0; next < files.size(); ++next) {
        // Keeps up to eight pictures decoding or waiting, from the current one on. Of ten files,
        // the first round starts 0 to 7, the second 8 and the third 9. The size of the list is
        // thus also the index of the next file to start.
        while (decoding.size() < std::min(next + kDecodersAtOnce, files.size()))
            decoding.push_back(startThread(decode, std::get<std::filesystem::path>(files[decoding.size()]->source)));
        // Waits for this very picture, even if later ones are ready, and frees its decoded pixels
        // at the end of the statement, so that no more than eight are held.
        fill(allocate(*files[next]), decoding[next].get());
    }
}

void Renderer::draw(const DrawList& quads, const Bounds& area)
{
    uploadAll(quads);
    begin(nullptr, 255);
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect clip{whole(area.xMin), whole(area.yMin), whole(area.size().width), whole(area.size().height)};
    // Set after the clearing, so the window outside the area stays black.
    SDL_RenderSetClipRect(m_renderer.get(), &clip);
    drawQuads(quads);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
}

SurfacePointer Renderer::capture(const DrawList& quads, Size size)
{
    uploadAll(quads);
    const TexturePointer target = createTexture(size, SDL_TEXTUREACCESS_TARGET);
    begin(target.get(), 255);
    drawQuads(quads);
    SurfacePointer picture(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                                          static_cast<int>(size.height), 0, kPixelFormat));
    // Reads from the current target, so this must come before another one is begun.
    if (!picture || SDL_RenderReadPixels(m_renderer.get(), nullptr, kPixelFormat, picture->pixels, picture->pitch) != 0)
        fail("cannot read the picture back");
    return picture;
}

void Renderer::releaseUnused()
{
    // Uploads hold their texture weakly and so never keep it alive; here those whose texture has
    // died give back their memory.
    std::erase_if(m_uploaded, [](const auto& entry) { return entry.second.source.expired(); });
}

std::size_t Renderer::textureBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, uploaded] : m_uploaded)
        bytes += static_cast<std::size_t>(uploaded.size.width * uploaded.size.height) * kBytesPerPixel;
    return bytes;
}

// It runs on several threads at once, and so touches nothing of the renderer's.
Renderer::Decoded Renderer::decode(const std::filesystem::path& file)
{
    SurfacePointer surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != kPixelFormat)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
    // Covers a failed load and a failed conversion alike. SDL keeps its error text per thread, so
    // it must be fetched here and not by the thread that uploads.
    if (!surface)
        return {.file = file, .failure = SDL_GetError()};
    const bool isOpaque = premultiply(*surface);
    return {.file = file, .pixels = std::move(surface), .isOpaque = isOpaque};
}

const Renderer::Uploaded& Renderer::upload(const Texture& texture)
{
    // Filling a layer can add entries to the map while this reference is held, so the map must be
    // of a kind that keeps its elements in place.
    Uploaded& uploaded = m_uploaded[&texture];
    // The stamp decides, not the address, which a new texture may take over from a dead one.
    if (uploaded.stamp != texture.stamp)
        std::visit([&](const auto& source) { fill(allocate(texture), source); }, texture.source);
    return uploaded;
}

Renderer::Uploaded& Renderer::allocate(const Texture& texture)
{
    Uploaded& uploaded = m_uploaded[&texture];
    if (uploaded.size != texture.size) {
        const bool isLayer = std::holds_alternative<MaskedLayer>(texture.source);
        uploaded.pixels = createTexture(texture.size, isLayer ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC);
    }
    uploaded.source = texture.weak_from_this();
    uploaded.stamp = texture.stamp;
    uploaded.size = texture.size;
    return uploaded;
}

void Renderer::fill(Uploaded& uploaded, const Decoded& picture)
{
    // A damaged file of the game's own, whose header promised a picture that its pixels do not hold.
    if (!picture.pixels) {
        m_log.print(fmt::format("ERROR : cannot load {}: {}", picture.file.string(), picture.failure));
        m_log.missing(AssetKind::Picture, picture.file.string());
        // Fully transparent pixels take the picture's place. As its stamp is already recorded, the
        // failure is not reported again at each frame.
        setPixels(uploaded,
                  std::vector<SDL_Color>(static_cast<std::size_t>(uploaded.size.width * uploaded.size.height)));
        uploaded.isOpaque = false;
        return;
    }
    const SDL_Surface& surface = *picture.pixels;
    // The upload below reads a whole texture's worth of rows, so a smaller surface would be read
    // past its end.
    if (Size{static_cast<float>(surface.w), static_cast<float>(surface.h)} != uploaded.size)
        throw SetupError("a picture changed while it was in use");
    uploaded.isOpaque = picture.isOpaque;
    SDL_UpdateTexture(uploaded.pixels.get(), nullptr, surface.pixels, surface.pitch);
}

void Renderer::fill(Uploaded& uploaded, const Coverage& coverage)
{
    std::vector<SDL_Color> pixels(coverage.size());
    // White, premultiplied by its coverage: 128 becomes half-transparent white, to which the
    // quad's tint gives the colour.
    std::ranges::transform(coverage, pixels.begin(), [](Uint8 ink) { return SDL_Color{ink, ink, ink, ink}; });
    setPixels(uploaded, pixels);
}

void Renderer::fill(Uploaded& uploaded, const MaskedLayer& layer)
{
    uploadAll(layer.quads);
    // Fetched before the target is begun, because a mask may be a layer too and would then switch
    // the target.
    SDL_Texture* mask = layer.mask ? upload(*layer.mask).pixels.get() : nullptr;
    begin(uploaded.pixels.get(), 0);
    drawQuads(layer.quads);
    if (!mask)
        return;
    append({.placement = Transform::scaling(uploaded.size.width, uploaded.size.height)});
    // Multiplies what has been drawn by the mask's alpha: 200 under a mask of 128 becomes about
    // 100.
    flush(mask, blendOf(BlendMode::DestinationIn));
}

TexturePointer Renderer::createTexture(Size size, SDL_TextureAccess access)
{
    TexturePointer texture(SDL_CreateTexture(m_renderer.get(), kPixelFormat, access, static_cast<int>(size.width),
                                             static_cast<int>(size.height)));
    if (!texture)
        fail("cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Layers draw into targets of their own, so they must all be ready before their user's target is begun.
void Renderer::uploadAll(const DrawList& quads)
{
    for (const Quad& quad : quads)
        if (quad.texture)
            upload(*quad.texture);
}

void Renderer::begin(SDL_Texture* target, Uint8 clearAlpha)
{
    SDL_SetRenderTarget(m_renderer.get(), target);
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, clearAlpha);
    SDL_RenderClear(m_renderer.get());
}

void Renderer::drawQuads(const DrawList& quads)
{
    // Only neighbours are merged, since the order back to front must hold: textures A, A, B, A
    // make three batches.
    for (auto next = quads.begin(); next != quads.end();) {
        const Quad& first = *next;
        const Uploaded* uploaded = first.texture ? &upload(*first.texture) : nullptr;
        // Leaving out blending gives the same pixels only if every quad of the batch is opaque:
        // normal mode, an opaque texture or none, and full alpha.
        bool coversAll = first.blend == BlendMode::Normal && (!uploaded || uploaded->isOpaque);
        for (; next != quads.end() && next->texture == first.texture && next->blend == first.blend; ++next) {
            append(*next);
            coversAll = coversAll && next->alpha >= 1;
        }
        // Not blending a background saves much of the frame where GL runs on the processor.
        flush(uploaded ? uploaded->pixels.get() : nullptr, coversAll ? SDL_BLENDMODE_NONE : blendOf(first.blend));
    }
}

void Renderer::append(const Quad& quad)
{
    // Alpha scales the colour too, as premultiplied colours need: a tint of 200 at 0.5 becomes
    // 100, and 255 becomes 128. Alpha must lie from 0 to 1 for the result to fit a byte.
    const auto faded = [&](Uint8 channel) {
        return static_cast<Uint8>(std::lround(static_cast<float>(channel) * quad.alpha));
    };
    const SDL_Color color{faded(quad.tint.r), faded(quad.tint.g), faded(quad.tint.b), faded(255)};
    const Bounds& source = quad.source;
    // Two triangles that share a diagonal. Each corner of the unit square also picks the texture
    // coordinate: with a source from 0.25 to 0.75, corner x 1 maps to 0.75.
    for (const Vector2D corner : {Vector2D{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const Vector2D at = quad.placement(corner);
        m_vertices.push_back(
            {{at.x, at.y},
             color,
             {std::lerp(source.xMin, source.xMax, corner.x), std::lerp(source.yMin, source.yMax, corner.y)}});
    }
}

void Renderer::flush(SDL_Texture* texture, SDL_BlendMode blend)
{
    // SDL takes the blend mode from the texture, or from the renderer when there is none.
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(m_renderer.get(), blend);
    SDL_RenderGeometry(m_renderer.get(), texture, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
    m_vertices.clear();
}

} // namespace vb
