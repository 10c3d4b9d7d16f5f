/*
 * Plays sounds through SDL_mixer, with decoded effects on numbered channels and streams through
 * its single music player. Both kinds travel as one sound type, and a set stream pointer is what
 * sends playback to the music player. The channel that last started a stream is remembered, so
 * stop, pause and volume calls for that channel reach the music as well. The factory returns null
 * when the audio device does not open.
 */
#include "platform/sdl/SdlMixer.h"

#include "platform/sdl/SdlPointer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>

namespace vb {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;

/// An effect is decoded when it is first played. That takes a moment, whereas a level lists dozens and plays a few.
struct SdlSound : Sound {
    std::filesystem::path file;
    SdlPointer<Mix_Chunk, Mix_FreeChunk> chunk;
    SdlPointer<Mix_Music, Mix_FreeMusic> stream;
};

/// SDL plays its one stream beside its channels; here the stream stands in for the channel it was played on.
class SdlMixer : public Mixer {
public:
    // Relies on the audio subsystem being declared, and so started, before this flag.
    SdlMixer() : m_isOpen(m_audio.isRunning() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
    {
        m_volumes.fill(1);
        // SDL numbers channels from 0, so one extra makes the index `kChannels` itself usable.
        if (m_isOpen)
            Mix_AllocateChannels(kChannels + 1);
    }

    ~SdlMixer() override
    {
        if (m_isOpen)
            Mix_CloseAudio();
        Mix_Quit();
    }

    bool isOpen() const { return m_isOpen; }

    std::unique_ptr<Sound> loadSound(const std::filesystem::path& file) override
    {
        auto sound = std::make_unique<SdlSound>();
        sound->file = file;
        // Only the file's presence is checked here; one that cannot be decoded makes `play` return
        // false.
        return std::filesystem::is_regular_file(file) ? std::move(sound) : nullptr;
    }

    std::unique_ptr<Sound> loadStream(const std::filesystem::path& file) override
    {
        auto sound = std::make_unique<SdlSound>();
        sound->stream.reset(Mix_LoadMUS(file.c_str()));
        return sound->stream ? std::move(sound) : nullptr;
    }

    bool play(int channel, Sound& sound, int loops) override
    {
        stop(channel);
        // The sound must come from this mixer, as the cast is unchecked.
        auto& loaded = static_cast<SdlSound&>(sound);
        if (!loaded.stream) {
            if (!loaded.chunk)
                loaded.chunk.reset(Mix_LoadWAV(loaded.file.c_str()));
            return Mix_PlayChannel(channel, loaded.chunk.get(), loops) == channel;
        }
        m_streamChannel = channel;
        applyVolume(channel);
        Mix_ResumeMusic();
        // Channels count repeats but music counts plays: `loops` of 2 becomes 3 here, the same
        // three hearings.
        return Mix_PlayMusic(loaded.stream.get(), loops == kForever ? loops : loops + 1) == 0;
    }

    void stop(int channel) override
    {
        Mix_HaltChannel(channel);
        if (channel == m_streamChannel)
            Mix_HaltMusic();
    }

    void setPaused(int channel, bool paused) override
    {
        (paused ? Mix_Pause : Mix_Resume)(channel);
        if (channel == m_streamChannel)
            (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }

    void setVolume(int channel, float volume) override
    {
        m_volumes.at(channel) = volume;
        applyVolume(channel);
    }

    void setMasterVolume(float volume) override
    {
        m_masterVolume = volume;
        for (int channel = 1; channel <= kChannels; ++channel)
            applyVolume(channel);
    }

private:
    void applyVolume(int channel)
    {
        // Half channel volume under half master volume gives 0.5 * 0.5 * 128 = 32; fractions are
        // cut off.
        const auto level = static_cast<int>(m_volumes.at(channel) * m_masterVolume * MIX_MAX_VOLUME);
        Mix_Volume(channel, level);
        if (channel == m_streamChannel)
            Mix_VolumeMusic(level);
    }

    SdlSubsystem m_audio{SDL_INIT_AUDIO};
    bool m_isOpen;
    std::array<float, kChannels + 1> m_volumes{};
    float m_masterVolume = 1;
    // Kept after a stop, until another stream starts elsewhere.
    int m_streamChannel = 0;
};

} // namespace

std::unique_ptr<Mixer> openSdlMixer()
{
    auto mixer = std::make_unique<SdlMixer>();
    return mixer->isOpen() ? std::move(mixer) : nullptr;
}

} // namespace vb
