#pragma once

#include "platform/Events.h"
#include "platform/Mixer.h"

#include <bitset>
#include <map>
#include <optional>
#include <string_view>

namespace vb {

class Log;

struct SfxOptions {
    int loops = 0;              ///< Mixer::kForever repeats until stopped.
    std::optional<int> soundId; ///< Tells several plays of one effect apart.
    float volume = 1;
};

/// Owns the channels: one music at a time on the first, and the effects that the screen in view has listed, in turn,
/// on the others. Names are those of the files in "audio/", as in "sfx/gulp".
class Audio : private Owner {
public:
    static constexpr int kMusicChannel = 1;

    Audio(const std::filesystem::path& resources, Mixer& mixer, Events& events, Log& log);

    void playMusic(const std::string& name, int loops = Mixer::kForever);
    const std::string& lastMusic() const { return m_lastMusic; }

    /// Stops everything, the music too, and makes the loaded effects exactly these.
    void required(const std::vector<std::string>& names);

    /// Replaces an earlier play of that name and id, and returns the channel. An effect that is not loaded is not
    /// played.
    std::optional<int> play(const std::string& name, const SfxOptions& options = {});
    void stop(const std::string& name, std::optional<int> soundId = {});

    void setPaused(int channel, bool paused);
    void setAllPaused(bool paused);

    /// Whether the sound is on. Off, everything plays on at volume 0.
    bool music() const { return m_music; }
    void setMusic(bool on);

private:
    using PlayKey = std::pair<std::string, std::optional<int>>;

    std::filesystem::path fileOf(const std::string& name) const { return m_directory / (name + ".mp3"); }
    bool start(int channel, Sound& sound, int loops, float volume);
    void onSystemEvent(SystemEvent event);

    std::filesystem::path m_directory;
    Mixer& m_mixer;
    Log& m_log;
    std::map<std::string, std::unique_ptr<Sound>> m_loadedEffects;
    std::map<PlayKey, int> m_playingEffects;
    std::unique_ptr<Sound> m_stream;
    std::string m_lastMusic;
    std::bitset<Mixer::kChannels + 1> m_pausedByGame;
    int m_lastChannel = kMusicChannel + 1;
    bool m_music = true;
};

} // namespace vb
