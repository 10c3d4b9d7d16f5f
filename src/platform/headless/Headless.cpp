/*
 * Drives a whole platform from code, by advancing a virtual clock and running its frames by hand.
 * The gestures are touches delivered between such frames.
 */
#include "platform/headless/Headless.h"

namespace vb {

Headless::Headless(Device device, Directories directories, std::uint64_t seed, std::unique_ptr<Http> realHttp)
    : backend(std::move(realHttp)), platform(backend, std::move(device), std::move(directories), seed)
{
}

void Headless::frame(double milliseconds)
{
    // Advanced first, so that the frame already sees the new time.
    backend.clock().advance(milliseconds);
    platform.frame();
}

void Headless::frames(int count)
{
    for (int i = 0; i < count; ++i)
        frame();
}

bool Headless::runUntil(const std::function<bool()>& condition, int mostFrames)
{
    // The condition is also tested before the first frame and after the last: a limit of 2 allows
    // two frames and three tests.
    for (; !condition(); frame())
        if (mostFrames-- == 0)
            return false;
    return true;
}

void Headless::tap(Vector2D point)
{
    touch(TouchPhase::Began, point);
    frame();
    touch(TouchPhase::Ended, point);
    frame();
}

void Headless::drag(Vector2D from, Vector2D to, int frameCount)
{
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= frameCount; ++step) {
        frame();
        // With 12 frames from x 0 to x 120, step 3 is at 30 and step 12 at the end.
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / static_cast<float>(frameCount)));
    }
    touch(TouchPhase::Ended, to);
    frame();
}

void Headless::pressBackKey()
{
    platform.events.backKey.trigger(KeyPhase::Down);
    platform.events.backKey.trigger(KeyPhase::Up);
}

Screenshot Headless::screenshot()
{
    if (!m_camera)
        m_camera = std::make_unique<Camera>(backend.log());
    return m_camera->shoot(platform.display);
}

} // namespace vb
