#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vb::bake {

/// A baked sound as the game plays it, reduced to what can be set against the frames of a clip: how loud it is from
/// moment to moment, and where something in it strikes.
struct Hearing {
    static constexpr int kRate = 44100;
    /// The span of one step of the envelope.
    static constexpr double kWindow = 0.005;

    std::vector<float> samples; ///< One channel.
    bool loops = false;
    std::vector<double> envelope; ///< dB under the loudest step, one a window; -120 for silence.
    std::vector<double> onsets;   ///< Seconds from the start; for a loop, the seam counts as any other moment.

    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
    /// How loud it is at that moment; a loop goes round, and anything else is silent outside itself.
    double levelAt(double seconds) const;
};

/// `name` as the game names it, such as "sfx/crunch_walk".
Hearing hear(const std::filesystem::path& assets, const std::string& name, bool loops);

/// The samples of an MP3 at the game's rate, decoded as the game does, gaps and all.
std::vector<float> decodeSound(const std::filesystem::path& file);

} // namespace vb::bake
