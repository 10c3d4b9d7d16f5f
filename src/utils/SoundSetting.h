#pragma once

namespace vb {

/// Where the player's choice of sound on or off is kept between runs.
class SoundSetting {
public:
    virtual ~SoundSetting() = default;

    virtual bool getAudio() = 0;
    /// Whether it was stored.
    virtual bool setAudio(bool on) = 0;
};

} // namespace vb
