#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

namespace vb {

template <auto Release>
struct SdlDeleter {
    void operator()(auto* object) const { std::invoke(Release, object); }
};

/// Owns one of SDL's objects.
template <class T, auto Release>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Release>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using TexturePointer = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

/// Keeps one of SDL's subsystems running, if it can be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : m_flag(flag), m_isRunning(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    ~SdlSubsystem()
    {
        if (m_isRunning)
            SDL_QuitSubSystem(m_flag);
    }

    bool isRunning() const { return m_isRunning; }

private:
    Uint32 m_flag;
    bool m_isRunning;
};

} // namespace vb
