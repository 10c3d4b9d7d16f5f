#pragma once

#include "platform/Mixer.h"

#include <array>
#include <map>
#include <string>

namespace vb {

/// Makes no sound but keeps track of what would be heard: for tests, and for a machine without sound output.
class SilentMixer : public Mixer {
public:
    struct Channel {
        std::filesystem::path file; ///< Empty once stopped.
        int loops = 0;
        float volume = 1;
        bool isPaused = false;
    };

    std::unique_ptr<Sound> loadSound(const std::filesystem::path& file) override;
    std::unique_ptr<Sound> loadStream(const std::filesystem::path& file) override { return loadSound(file); }
    bool play(int number, Sound& sound, int loops) override;
    void stop(int number) override { m_channels.at(number).file.clear(); }
    void setPaused(int number, bool paused) override { m_channels.at(number).isPaused = paused; }
    void setVolume(int number, float volume) override { m_channels.at(number).volume = volume; }
    void setMasterVolume(float volume) override { m_masterVolume = volume; }

    const Channel& channel(int number) const { return m_channels.at(number); }
    float masterVolume() const { return m_masterVolume; }

    /// By the file's name without folder or extension, as in "generic_touch".
    int timesPlayed(const std::string& stem) const;

private:
    std::array<Channel, kChannels + 1> m_channels;
    std::map<std::string, int> m_timesPlayed;
    float m_masterVolume = 1;
};

} // namespace vb
