#pragma once

#include <filesystem>
#include <memory>

namespace vb {

/// A loaded sound. Whatever plays it stops when it is destroyed.
class Sound {
public:
    virtual ~Sound() = default;
};

/// Plays sounds on channels numbered from 1. It never picks a channel itself, so any can be kept for one purpose.
class Mixer {
public:
    static constexpr int kChannels = 32;
    static constexpr int kForever = -1;

    virtual ~Mixer() = default;

    /// Decoded whole, or as it plays (one stream at a time). Nothing when the file cannot be read.
    virtual std::unique_ptr<Sound> loadSound(const std::filesystem::path& file) = 0;
    virtual std::unique_ptr<Sound> loadStream(const std::filesystem::path& file) = 0;

    /// Replaces what the channel plays. `loops` counts the repeats after the first time.
    virtual bool play(int channel, Sound& sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;

    /// From 0 to 1.
    virtual void setVolume(int channel, float volume) = 0;
    virtual void setMasterVolume(float volume) = 0;

    void stopAll()
    {
        for (int channel = 1; channel <= kChannels; ++channel)
            stop(channel);
    }
};

} // namespace vb
