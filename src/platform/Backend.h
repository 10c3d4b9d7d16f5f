#pragma once

#include <cstddef>
#include <string>

namespace vb {

class Clock;
class GameService;
class Http;
class Log;
class Mixer;

/// All that differs between a real window and a run without one.
class Backend {
public:
    virtual ~Backend() = default;

    virtual Clock& clock() = 0;
    virtual Log& log() = 0;
    virtual Mixer& mixer() = 0;
    virtual Http& http() = 0;
    virtual GameService& gameService() = 0;

    /// Whether the screen may go to sleep when nobody touches it.
    virtual void setIdleTimer(bool enabled) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual std::size_t textureBytes() const = 0;

    void requestExit() { m_wantsExit = true; }
    bool wantsExit() const { return m_wantsExit; }

private:
    bool m_wantsExit = false;
};

} // namespace vb
