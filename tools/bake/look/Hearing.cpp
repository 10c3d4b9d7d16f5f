#include "bake/look/Hearing.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace vb::bake {
namespace {

constexpr double kSilence = -120;

/// A strike: the sound grows this much louder within `kRiseTime`...
constexpr double kRise = 9;
constexpr double kRiseTime = 0.03;
/// ...to no less than this under its loudest moment...
constexpr double kAudible = 26;
/// ...and is not merely the same strike going on.
constexpr double kApart = 0.06;

/// The device that decoding needs, opened for as long as it takes unless someone else has it open already.
class Decoder {
public:
    Decoder()
    {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
            if (frequency != Hearing::kRate || format != AUDIO_F32SYS || channels != 1)
                throw std::runtime_error("the sound device is open with another format");
            return;
        }
        SDL_setenv("SDL_AUDIODRIVER", "dummy", false);
        if (Mix_OpenAudioDevice(Hearing::kRate, AUDIO_F32SYS, 1, 1024, nullptr, 0) != 0)
            throw std::runtime_error(std::string("cannot decode sound: ") + Mix_GetError());
        m_opened = true;
    }
    ~Decoder()
    {
        if (m_opened)
            Mix_CloseAudio();
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

private:
    bool m_opened = false;
};

std::vector<double> envelopeOf(const std::vector<float>& samples)
{
    const auto window = static_cast<std::size_t>(Hearing::kWindow * Hearing::kRate);
    std::vector<double> levels;
    for (std::size_t start = 0; start < samples.size(); start += window) {
        const std::size_t end = std::min(samples.size(), start + window);
        double energy = 0;
        for (std::size_t k = start; k < end; ++k)
            energy += samples[k] * samples[k];
        levels.push_back(energy > 0 ? 10 * std::log10(energy / double(end - start)) : kSilence);
    }
    const double loudest = levels.empty() ? 0 : std::ranges::max(levels);
    for (double& level : levels)
        level = std::max(kSilence, level - loudest);
    return levels;
}

/// A window at which the sound rises steeply from where it was just before; it is placed where the rise begins to
/// be heard, half way up. Before a sound that does not loop there is silence.
std::vector<double> onsetsOf(const std::vector<double>& levels, bool loops)
{
    const int count = std::ssize(levels);
    const int riseWindows = static_cast<int>(std::lround(kRiseTime / Hearing::kWindow));
    const auto at = [&](int k) {
        if (loops)
            return levels[((k % count) + count) % count];
        return k < 0 ? kSilence : levels[k];
    };
    std::vector<double> onsets;
    double lastOnset = -1e9;
    for (int k = 0; k < count; ++k) {
        if (at(k) < -kAudible)
            continue;
        int lowest = k - 1;
        for (int j = k - riseWindows; j < k; ++j)
            if (at(j) < at(lowest))
                lowest = j;
        if (at(k) - at(lowest) < kRise)
            continue;
        const double halfWay = (at(k) + std::max(at(lowest), -kAudible - kRise)) / 2;
        int begins = lowest + 1;
        while (begins < k && at(begins) < halfWay)
            ++begins;
        const double time = begins * Hearing::kWindow;
        if (time - lastOnset >= kApart)
            onsets.push_back(lastOnset = time);
    }
    if (loops && onsets.size() > 1 && onsets.front() + count * Hearing::kWindow - onsets.back() < kApart)
        onsets.pop_back();
    for (double& onset : onsets)
        onset = std::fmod(onset + count * Hearing::kWindow, count * Hearing::kWindow);
    std::ranges::sort(onsets);
    return onsets;
}

} // namespace

double Hearing::levelAt(double time) const
{
    if (envelope.empty())
        return kSilence;
    const auto count = static_cast<double>(envelope.size());
    double k = std::floor(time / kWindow);
    if (loops)
        k = std::fmod(std::fmod(k, count) + count, count);
    return k < 0 || k >= count ? kSilence : envelope[static_cast<std::size_t>(k)];
}

std::vector<float> decodeSound(const std::filesystem::path& file)
{
    const Decoder decoder;
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk)
        throw std::runtime_error(file.string() + ": " + Mix_GetError());
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(float)};
}

Hearing hear(const std::filesystem::path& assets, const std::string& name, bool loops)
{
    Hearing hearing{.samples = decodeSound(assets / "audio" / (name + ".mp3")), .loops = loops};
    hearing.envelope = envelopeOf(hearing.samples);
    hearing.onsets = onsetsOf(hearing.envelope, loops);
    return hearing;
}

} // namespace vb::bake
