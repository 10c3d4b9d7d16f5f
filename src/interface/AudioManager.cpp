/*
 * Keeps the audio, the stored setting and the button's picture in agreement about whether sound is
 * on. The constructor applies the stored setting to the audio; a tap flips the audio first, then
 * stores its new state and draws the picture from it.
 */
#include "interface/AudioManager.h"

#include "utils/Core.h"
#include "utils/SoundSetting.h"

namespace vb {
namespace {

constexpr Vector2D kButtonPlace{VBConfig::recWidth - 59 * VBConfig::menuScaleUp, 47};

} // namespace

AudioManager::AudioManager(Core& core, SoundSetting& setting) : m_core(core), m_audio(core.audio), m_setting(setting)
{
    m_audio.setMusic(setting.getAudio());
    core.platform.log.print(fmt::format("Audio status :\t{}", m_audio.music()));
}

void AudioManager::addAudioButton(Group& parent, const ScalingInfo& scaling_info)
{
    // One button at a time: `updateAudioButton` redraws only the one in `m_button`, so an older
    // one left standing would keep a stale picture.
    if (m_button)
        m_button->removeSelf();
    m_button = parent.addGroup(kButtonPlace + scaling_info.gap());
    m_core.touchInteraction.addButtonBehavior(*m_button, [this] { changeState(); });
    updateAudioButton();
}

void AudioManager::changeState()
{
    m_audio.setMusic(!m_audio.music());
    if (!m_setting.setAudio(m_audio.music()))
        m_core.platform.log.print("The sound setting was not stored, and lasts for this run only");
    updateAudioButton();
}

void AudioManager::updateAudioButton()
{
    m_button->removeChildren();
    m_button->addPictureAt(m_audio.music() ? "graphics/header_stuff/p1_btn_sound.png"
                                           : "graphics/header_stuff/p1_btn_sound_disable.png",
                           {}, VBConfig::menuScaleUp);
}

} // namespace vb
