#pragma once

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/GameService.h"
#include "platform/Log.h"
#include "platform/Mixer.h"
#include "platform/display/Texture.h"
#include "platform/net/CurlHttp.h"

#include <chrono>

union SDL_Event;

namespace vb {

class Renderer;
struct Platform;

/// Shows an error in a box of its own and waits until the player closes it. It needs no window, and does nothing where
/// there is no display. The text is wrapped as `boxLines` wraps it.
void showErrorBox(const std::string& title, const std::string& text);

/// The text in lines that can be read at a glance: the system lays a box out as wide as its longest line.
std::string boxLines(std::string_view text);

/// The real window. The mouse or a finger makes touches, Escape is the back key, and minimising suspends the game.
class SdlBackend : public Backend {
public:
    SdlBackend(const std::string& title, Size size, bool fullscreen);
    ~SdlBackend() override;

    /// Runs frames until the window is closed or the game asks to exit.
    void run(Platform& platform);

    Clock& clock() override { return m_clock; }
    Log& log() override { return m_log; }
    Mixer& mixer() override { return *m_mixer; }
    CurlHttp& http() override { return m_http; }
    GameService& gameService() override { return m_gameService; }
    void setIdleTimer(bool enabled) override;
    void openUrl(const std::string& url) override;
    std::size_t textureBytes() const override;

private:
    class RealClock : public Clock {
    public:
        double stopwatch() const override;

    private:
        std::chrono::steady_clock::time_point m_launch = std::chrono::steady_clock::now();
    };

    void handle(Platform& platform, const SDL_Event& event);
    void handleWindowChange(Platform& platform, int change);
    void setSuspended(Platform& platform, bool suspended);
    void show(Platform& platform);

    /// Scales the content to the window and centres it there.
    Transform letterbox() const;
    Vector2D toContent(int windowX, int windowY) const;

    Size m_contentSize;
    RealClock m_clock;
    ConsoleLog m_log;
    CurlHttp m_http;
    GameService m_gameService;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<Mixer> m_mixer;
    DrawList m_quads;
    DrawList m_quadsShown;
    Vector2D m_finger;
    bool m_mustRedraw = true;
    bool m_isSuspended = false;
};

} // namespace vb
