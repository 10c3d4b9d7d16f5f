#pragma once

#include "platform/GameService.h"
#include "platform/Platform.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/Screenshot.h"
#include "platform/headless/SilentMixer.h"

namespace vb {

/// The back end without a window: time is virtual, and what the game says, plays and sends is recorded.
class HeadlessBackend : public Backend {
public:
    /// Without `realHttp`, requests go no further than `recordedHttp`.
    explicit HeadlessBackend(std::unique_ptr<Http> realHttp = nullptr) : m_realHttp(std::move(realHttp)) {}

    Clock& clock() override { return m_clock; }
    RecordingLog& log() override { return m_log; }
    SilentMixer& mixer() override { return m_mixer; }
    Http& http() override { return m_realHttp ? *m_realHttp : recordedHttp; }
    GameService& gameService() override { return m_gameService; }
    void setIdleTimer(bool enabled) override { idleTimer = enabled; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::size_t textureBytes() const override { return 0; }

    RecordingHttp recordedHttp;
    bool idleTimer = true;
    std::vector<std::string> openedUrls;

private:
    std::unique_ptr<Http> m_realHttp;
    Clock m_clock;
    RecordingLog m_log;
    SilentMixer m_mixer;
    GameService m_gameService;
};

/// A platform on the headless back end, with a finger and a hand on the clock.
class Headless {
public:
    Headless(Device device, Directories directories, std::uint64_t seed = 1, std::unique_ptr<Http> realHttp = nullptr);

    HeadlessBackend backend;
    Platform platform;

    /// One frame, which comes that long after the one before.
    void frame(double milliseconds = kFrameMs);
    void frames(int count);

    /// Runs frames until the condition holds, and tells whether it did in time.
    bool runUntil(const std::function<bool()>& condition, int mostFrames = 60 * kFramesPerSecond);

    /// Delivers one event, and runs no frame.
    void touch(TouchPhase phase, Vector2D point) { platform.touches.deliver(phase, point); }

    /// Presses, lifts a frame later, and runs one frame more.
    void tap(Vector2D point);
    void tap(const DisplayObject& object) { tap(object.contentBounds().centre()); }

    /// Presses, moves in a straight line over some frames, lifts, and runs one frame more.
    void drag(Vector2D from, Vector2D to, int frameCount = 12);

    void pressBackKey();

    Screenshot screenshot();

private:
    std::unique_ptr<Camera> m_camera;
};

} // namespace vb
