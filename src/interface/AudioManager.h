#pragma once

#include "platform/display/Group.h"
#include "utils/Audio.h"

namespace vb {

class Core;
class SoundSetting;
struct ScalingInfo;

/// The screens' and levels' door to sound, and the keeper of the button that switches it on and off.
class AudioManager {
public:
    /// Applies the stored setting.
    AudioManager(Core& core, SoundSetting& setting);

    /// Stops all sound, so a screen starts its music afterwards. Only the listed effects can then be played.
    void loadSoundList(const std::vector<std::string>& names) { m_audio.required(names); }
    void changePiste(const std::string& music, int loops = Mixer::kForever) { m_audio.playMusic(music, loops); }
    std::optional<int> playSFX(const std::string& name, const SfxOptions& options = {})
    {
        return m_audio.play(name, options);
    }
    void stopSFX(const std::string& name, std::optional<int> soundId = {}) { m_audio.stop(name, soundId); }
    /// A sound id that no one else is given. Below 0, so it never meets the ticks that others use as ids.
    int ownSoundId() { return --m_lastOwnSoundId; }

    /// In the upper right corner, in place of any shown before. It goes with its group.
    void addAudioButton(Group& parent, const ScalingInfo& scaling_info);

private:
    void changeState();
    void updateAudioButton();

    Core& m_core;
    Audio& m_audio;
    SoundSetting& m_setting;
    Handle<Group> m_button;
    int m_lastOwnSoundId = 0;
};

} // namespace vb
