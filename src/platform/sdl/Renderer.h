#pragma once

#include "platform/display/Texture.h"
#include "platform/sdl/SdlPointer.h"

#include <unordered_map>

namespace vb {

class Log;

/// Draws lists of quads into a window through GL, a run of one texture at a time, with premultiplied alpha.
class Renderer {
public:
    /// Opens the window; `windowFlags` are SDL's. A picture file that cannot be decoded is told to `log` as missing,
    /// and draws nothing.
    Renderer(const std::string& title, Size size, Uint32 windowFlags, Log& log);

    SDL_Window& window() const { return *m_window; }
    Size outputSize() const;

    /// Fetches the pixels of picture files now rather than when they first show, decoding several at once.
    void prepare(std::vector<const Texture*> files);

    /// Draws inside `area`, and black around it.
    void draw(const DrawList& quads, const Bounds& area);
    void present() { SDL_RenderPresent(m_renderer.get()); }

    /// The pixels of the quads, as RGBA, without showing them.
    SurfacePointer capture(const DrawList& quads, Size size);

    /// Frees the pixels of textures that nobody uses any more.
    void releaseUnused();
    std::size_t textureBytes() const;

private:
    struct Uploaded {
        std::weak_ptr<const Texture> source; ///< Also keeps its address from being used again.
        std::uint32_t stamp = 0;
        Size size;
        TexturePointer pixels;
        bool isOpaque = false;
    };

    struct Decoded {
        std::filesystem::path file;
        SurfacePointer pixels; ///< None when the file could not be decoded, and then
        std::string failure;   ///< why.
        bool isOpaque = false;
    };

    static Decoded decode(const std::filesystem::path& file);

    const Uploaded& upload(const Texture& texture);
    Uploaded& allocate(const Texture& texture);
    void fill(Uploaded& uploaded, const Decoded& picture);
    void fill(Uploaded& uploaded, const std::filesystem::path& file) { fill(uploaded, decode(file)); }
    static void fill(Uploaded& uploaded, const Coverage& coverage);
    void fill(Uploaded& uploaded, const MaskedLayer& layer);
    TexturePointer createTexture(Size size, SDL_TextureAccess access);

    void uploadAll(const DrawList& quads);
    void begin(SDL_Texture* target, Uint8 clearAlpha);
    void drawQuads(const DrawList& quads);
    void append(const Quad& quad);
    void flush(SDL_Texture* texture, SDL_BlendMode blend);

    Log& m_log;
    SdlSubsystem m_video{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window, SDL_DestroyWindow> m_window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    std::unordered_map<const Texture*, Uploaded> m_uploaded;
    std::vector<SDL_Vertex> m_vertices;
};

} // namespace vb
