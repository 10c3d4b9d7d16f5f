/*
 * Stands in for an audio device: a sound is just its file path, and playing one only records it on
 * its channel and counts it.
 */
#include "platform/headless/SilentMixer.h"

namespace vb {
namespace {

struct SilentSound : Sound {
    explicit SilentSound(std::filesystem::path path) : file(std::move(path)) {}
    std::filesystem::path file;
};

} // namespace

std::unique_ptr<Sound> SilentMixer::loadSound(const std::filesystem::path& file)
{
    return std::filesystem::is_regular_file(file) ? std::make_unique<SilentSound>(file) : nullptr;
}

bool SilentMixer::play(int number, Sound& sound, int loops)
{
    Channel& chosen = m_channels.at(number);
    // Keeps the channel's volume, while a pause is lifted by the default. The sound must come from
    // this mixer's loadSound.
    chosen = {.file = static_cast<SilentSound&>(sound).file, .loops = loops, .volume = chosen.volume};
    ++m_timesPlayed[chosen.file.stem()];
    return true;
}

int SilentMixer::timesPlayed(const std::string& stem) const
{
    const auto found = m_timesPlayed.find(stem);
    return found == m_timesPlayed.end() ? 0 : found->second;
}

} // namespace vb
