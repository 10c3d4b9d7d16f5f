#include "platform/sdl/SdlBackend.h"

#include "platform/Platform.h"
#include "platform/display/Text.h"
#include "platform/headless/SilentMixer.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlMixer.h"

#include <fmt/format.h>
#include <malloc.h>

#include <thread>

namespace vb {

using Milliseconds = std::chrono::duration<double, std::milli>;

namespace {

/// Those that show now, and those too large to decode within a frame. Many of the others will never show at all.
std::vector<const Texture*> worthFetching(std::vector<const Texture*> files, const DrawList& quads)
{
    constexpr float kPixelsInAFrame = 800'000;
    std::erase_if(files, [&](const Texture* file) {
        return file->size.width * file->size.height < kPixelsInAFrame &&
               std::ranges::find(quads, file, &Quad::texture) == quads.end();
    });
    return files;
}

} // namespace

void showErrorBox(const std::string& title, const std::string& text)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), boxLines(text).c_str(), nullptr);
}

std::string boxLines(std::string_view text)
{
    constexpr float kLongestLine = 72; // Characters: a path and its fault mostly fit on one.
    const auto characters = [](const std::string& line) {
        return static_cast<float>(std::ranges::count_if(line, [](char byte) { return (byte & 0xc0) != 0x80; }));
    };
    return fmt::format("{}", fmt::join(wrapText(text, "\n", kLongestLine, characters), "\n"));
}

double SdlBackend::RealClock::stopwatch() const
{
    return Milliseconds(std::chrono::steady_clock::now() - m_launch).count();
}

SdlBackend::SdlBackend(const std::string& title, Size size, bool fullscreen) : m_contentSize(size)
{
    // Left to itself the allocator learns to keep blocks as large as pictures, and then never gives them back.
    constexpr int kLargestKeptBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_renderer = std::make_unique<Renderer>(title, size, flags, m_log);

    // With no display to be found, SDL settles for a window that nobody can see.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw SetupError("cannot open the display");

    m_mixer = openSdlMixer();
    if (!m_mixer) {
        m_log.print("No audio device: playing silently");
        m_mixer = std::make_unique<SilentMixer>();
    }
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::run(Platform& platform)
{
    FramePacer pacer;
    pacer.begin(m_clock.stopwatch());
    platform.events.system.trigger(SystemEvent::ApplicationStart);
    while (!wantsExit()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(platform, event);
        const double elapsed = pacer.begin(m_clock.stopwatch());
        if (!m_isSuspended) {
            m_clock.advance(elapsed);
            platform.frame();
            show(platform);
        }
        std::this_thread::sleep_for(Milliseconds(pacer.nextDeadline() - m_clock.stopwatch()));
    }
    // The window goes as soon as the player asks: what follows, from freeing the pictures to closing the sound
    // device, may take its time on some machines, and would show as a dead window.
    SDL_HideWindow(&m_renderer->window());
    platform.events.system.trigger(SystemEvent::ApplicationExit);
}

void SdlBackend::setIdleTimer(bool enabled)
{
    (enabled ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

void SdlBackend::openUrl(const std::string& url)
{
    SDL_OpenURL(url.c_str());
}

std::size_t SdlBackend::textureBytes() const
{
    return m_renderer->textureBytes();
}

// SDL reports the first finger on a touch screen as the mouse, and no other: there is one touch at a time.
void SdlBackend::handle(Platform& platform, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        m_finger = toContent(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT)
            platform.touches.deliver(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                     m_finger);
        break;
    case SDL_MOUSEMOTION:
        m_finger = toContent(event.motion.x, event.motion.y);
        platform.touches.deliver(TouchPhase::Moved, m_finger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            platform.events.backKey.trigger(event.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up);
        break;
    case SDL_WINDOWEVENT:
        handleWindowChange(platform, event.window.event);
        break;
    case SDL_APP_LOWMEMORY:
        platform.events.system.trigger(SystemEvent::MemoryWarning);
        break;
    case SDL_QUIT:
        requestExit();
        break;
    default:
        break;
    }
}

void SdlBackend::handleWindowChange(Platform& platform, int change)
{
    m_mustRedraw = true;
    if (change == SDL_WINDOWEVENT_MINIMIZED)
        setSuspended(platform, true);
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
             change == SDL_WINDOWEVENT_SHOWN)
        setSuspended(platform, false);
}

void SdlBackend::setSuspended(Platform& platform, bool suspended)
{
    if (std::exchange(m_isSuspended, suspended) == suspended)
        return;
    platform.touches.deliver(TouchPhase::Cancelled, m_finger);
    platform.events.system.trigger(suspended ? SystemEvent::ApplicationSuspend : SystemEvent::ApplicationResume);
}

void SdlBackend::show(Platform& platform)
{
    const Transform toPixels = letterbox();
    platform.display.draw(m_quads, toPixels);
    if (!m_mustRedraw && m_quads == m_quadsShown)
        return;
    m_renderer->releaseUnused();
    m_renderer->prepare(worthFetching(platform.display.textures.files(), m_quads));
    m_renderer->draw(m_quads, toPixels(platform.display.contentBounds()));
    m_renderer->present();
    m_quads.swap(m_quadsShown);
    m_mustRedraw = false;
}

Transform SdlBackend::letterbox() const
{
    const Size output = m_renderer->outputSize();
    const float scale = std::min(output.width / m_contentSize.width, output.height / m_contentSize.height);
    const Vector2D margin{std::round((output.width - m_contentSize.width * scale) / 2),
                          std::round((output.height - m_contentSize.height * scale) / 2)};
    return Transform::translation(margin) * Transform::scaling(scale, scale);
}

// A touch that strays into the margins stays on the screen's edge, as a finger would.
Vector2D SdlBackend::toContent(int windowX, int windowY) const
{
    int windowWidth = 1;
    SDL_GetWindowSize(&m_renderer->window(), &windowWidth, nullptr);
    const float density = m_renderer->outputSize().width / static_cast<float>(windowWidth);
    const Vector2D point =
        letterbox().inverse()(Vector2D{static_cast<float>(windowX), static_cast<float>(windowY)} * density);
    return {std::clamp(point.x, 0.0F, m_contentSize.width - 1), std::clamp(point.y, 0.0F, m_contentSize.height - 1)};
}

} // namespace vb
