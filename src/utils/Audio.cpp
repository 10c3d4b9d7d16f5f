/*
 * Plays one streamed music and a set of preloaded effects over the mixer's channels. required must
 * load an effect before play can find it; play then gives it the next channel in turn and notes it
 * in m_playingEffects, where stop looks it up by name and id. m_pausedByGame remembers the game's
 * own pauses, so that the end of a system suspension does not lift them.
 */
#include "utils/Audio.h"

#include "platform/Log.h"

#include <algorithm>

namespace vb {
namespace {

constexpr float kMusicVolume = 0.5F;

} // namespace

Audio::Audio(const std::filesystem::path& resources, Mixer& mixer, Events& events, Log& log)
    : m_directory(resources / "audio"), m_mixer(mixer), m_log(log)
{
    events.system.bind(*this, [this](SystemEvent event) { onSystemEvent(event); });
}

void Audio::playMusic(const std::string& name, int loops)
{
    m_lastMusic = name;
    // The channel is stopped first because the assignment below destroys the old stream.
    m_mixer.stop(kMusicChannel);
    m_stream = m_mixer.loadStream(fileOf(name));
    if (m_stream)
        start(kMusicChannel, *m_stream, loops, kMusicVolume);
    else
        m_log.missing(AssetKind::Sound, name);
}

void Audio::required(const std::vector<std::string>& names)
{
    // Stopped before the erasing, which frees sounds that a channel could still be playing.
    // Effects that are listed again stay loaded.
    m_mixer.stopAll();
    m_playingEffects.clear();
    std::erase_if(m_loadedEffects,
                  [&](const auto& loaded) { return std::ranges::find(names, loaded.first) == names.end(); });
    for (const std::string& name : names) {
        if (m_loadedEffects.contains(name))
            continue;
        if (auto sound = m_mixer.loadSound(fileOf(name)))
            m_loadedEffects.emplace(name, std::move(sound));
        else
            m_log.missing(AssetKind::Sound, name);
    }
}

std::optional<int> Audio::play(const std::string& name, const SfxOptions& options)
{
    const auto loaded = m_loadedEffects.find(name);
    if (loaded == m_loadedEffects.end())
        return std::nullopt;
    stop(name, options.soundId);

    // Effects take channels 2 to kChannels in turn and then start again at 2, passing over the
    // music's channel.
    m_lastChannel = m_lastChannel == Mixer::kChannels ? kMusicChannel + 1 : m_lastChannel + 1;
    // Whoever had this channel before must not be able to stop what plays on it now.
    std::erase_if(m_playingEffects, [this](const auto& playing) { return playing.second == m_lastChannel; });
    if (!start(m_lastChannel, *loaded->second, options.loops, options.volume))
        return std::nullopt;
    return m_playingEffects[{name, options.soundId}] = m_lastChannel;
}

void Audio::stop(const std::string& name, std::optional<int> soundId)
{
    // No id is a key of its own: it stops the play started without one, not every play of that
    // name. An unknown key does nothing.
    if (const auto playing = m_playingEffects.extract({name, soundId}))
        m_mixer.stop(playing.mapped());
}

void Audio::setPaused(int channel, bool paused)
{
    m_pausedByGame.set(channel, paused);
    m_mixer.setPaused(channel, paused);
}

void Audio::setAllPaused(bool paused)
{
    for (int channel = 1; channel <= Mixer::kChannels; ++channel)
        setPaused(channel, paused);
}

void Audio::setMusic(bool on)
{
    m_music = on;
    m_mixer.setMasterVolume(on ? 1 : 0);
}

bool Audio::start(int channel, Sound& sound, int loops, float volume)
{
    // A pause belonged to the channel's former sound; left set, it would pause the new one at the
    // next resume.
    m_pausedByGame.reset(channel);
    m_mixer.setVolume(channel, volume);
    return m_mixer.play(channel, sound, loops);
}

// A suspended game is silent, and what it had paused itself stays paused when it comes back.
void Audio::onSystemEvent(SystemEvent event)
{
    if (event != SystemEvent::ApplicationSuspend && event != SystemEvent::ApplicationResume)
        return;
    for (int channel = 1; channel <= Mixer::kChannels; ++channel)
        m_mixer.setPaused(channel, event == SystemEvent::ApplicationSuspend || m_pausedByGame.test(channel));
}

} // namespace vb
