#include "bake/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace vb::bake::sound {
namespace {

constexpr float kVbrQuality = 3;
constexpr std::size_t kFlushBytes = 7200;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result)
{
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed");
    return result;
}

Encoder openEncoder(int channels)
{
    // LAME fills tables that all its encoders share as it starts.
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_quality(encoder.get(), kVbrQuality);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

std::string encodeMp3(const Recording& recording)
{
    const Encoder encoder = openEncoder(recording.size());
    const std::size_t length = recording.front().size();
    std::vector<unsigned char> bytes(length + length / 4 + 2 * kFlushBytes);
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), recording.front().data(), recording.back().data(),
                                                     length, bytes.data(), bytes.size()));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, bytes.size() - size));
    // The first frame was left blank for this tag, which tells a decoder how much padding to drop.
    lame_get_lametag_frame(encoder.get(), bytes.data(), size);
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace vb::bake::sound
