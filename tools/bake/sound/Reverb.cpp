#include "bake/sound/Reverb.h"

#include <array>
#include <cmath>

namespace vb::bake::sound {
namespace {

// Lengths in samples. Being prime, their echoes never pile up into a pitch.
constexpr std::array<std::size_t, 4> kDiffuserLengths{149, 233, 389, 587};
constexpr std::array<std::size_t, 8> kEchoLengths{1031, 1327, 1523, 1871, 2053, 2399, 2749, 3169};
constexpr float kDiffusion = 0.62F;
constexpr float kTrebleKept = 0.62F;
constexpr double kLowestHertz = 180;
constexpr double kWetGain = 0.3;

class Delay {
public:
    explicit Delay(std::size_t length) : m_samples(length) {}

    float oldest() const { return m_samples[m_next]; }

    void push(float sample)
    {
        m_samples[m_next] = std::abs(sample) < 1e-12F ? 0 : sample;
        m_next = m_next + 1 == m_samples.size() ? 0 : m_next + 1;
    }

private:
    Signal m_samples;
    std::size_t m_next = 0;
};

/// Smears each click into a burst, and keeps the bass out of the room.
void diffuse(Signal& signal)
{
    cutBelow(signal, kLowestHertz);
    for (std::size_t length : kDiffuserLengths) {
        Delay delay(length);
        for (float& sample : signal) {
            const float stored = sample + kDiffusion * delay.oldest();
            sample = delay.oldest() - kDiffusion * stored;
            delay.push(stored);
        }
    }
}

struct Echo {
    Delay delay;
    float decay;
    float heard = 0;
};

/// One sample of a feedback delay network: each echo is dulled and reflected into all the others.
void reflect(std::vector<Echo>& echoes, float input)
{
    float sum = 0;
    for (Echo& echo : echoes) {
        echo.heard += kTrebleKept * (echo.delay.oldest() * echo.decay - echo.heard) + 1e-18F;
        sum += echo.heard;
    }
    for (Echo& echo : echoes)
        echo.delay.push(input + echo.heard - 2 * sum / echoes.size());
}

} // namespace

Recording reverberate(const Signal& dry, double seconds)
{
    Signal input = dry;
    input.resize(dry.size() + samplesIn(seconds));
    diffuse(input);
    std::vector<Echo> echoes;
    echoes.reserve(std::size(kEchoLengths));
    for (std::size_t length : kEchoLengths)
        echoes.push_back({Delay(length), static_cast<float>(gainOf(-60.0 * length / samplesIn(seconds)))});
    Recording wet(2, Signal(input.size()));
    for (std::size_t i = 0; i < input.size(); ++i) {
        reflect(echoes, input[i]);
        for (std::size_t k = 0; k < echoes.size(); ++k)
            wet[k % 2][i] += echoes[k].heard * (k % 4 < 2 ? kWetGain : -kWetGain);
    }
    return wet;
}

} // namespace vb::bake::sound
