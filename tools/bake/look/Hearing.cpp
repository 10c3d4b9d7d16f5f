#include "bake/look/Hearing.h"

#include "bake/look/BakedClips.h"
#include "platform/headless/Headless.h"
#include "utils/Scheduler.h"
#include "utils/Sprite.h"
#include "utils/SpriteManager.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

/// A part stands on the ground when it comes this near the lowest point of the clip, which must lie near the ground,
/// and it comes down when its joint sinks to within as much of the lowest it goes from higher up. Shadows and faint
/// parts bear no weight.
constexpr float kNearGround = 12;
constexpr float kLift = 4;
constexpr float kDrop = 1;
constexpr float kSolid = 0.5F;

constexpr float kNowhere = -1e9F;
constexpr unsigned char kOpaque = 128;

/// The edge of each picture of a sheet, where its opaque pixels meet the clear ones: enough to find how low it
/// reaches however it is turned.
class Silhouettes {
public:
    Silhouettes(const std::filesystem::path& assets, const std::string& sheet)
        : m_pictures(loadBakedSheet(assets, sheet))
    {
        int width = 0, height = 0;
        const std::filesystem::path file = assets / "sheet" / (sheet + ".png");
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
            stbi_load(file.c_str(), &width, &height, nullptr, 4), stbi_image_free);
        if (!rgba)
            throw std::runtime_error("cannot read the sheet " + file.string());
        for (const BakedPicture& picture : m_pictures)
            m_edges.push_back(edgeOf(picture, rgba.get(), width));
    }

    /// In the sprite's space, given how the layer that shows the picture lies in it.
    float lowest(int picture, const Transform& toSprite, const Bounds& local) const
    {
        const BakedPicture& rect = m_pictures.at(picture);
        const float across = local.size().width / float(rect.width), down = local.size().height / float(rect.height);
        float lowest = kNowhere;
        for (const Vector2D pixel : m_edges.at(picture))
            lowest = std::max(lowest, toSprite(Vector2D{local.xMin + pixel.x * across, local.yMin + pixel.y * down}).y);
        return lowest;
    }

private:
    /// The first and last opaque pixel of every row and column, by its centre.
    static std::vector<Vector2D> edgeOf(const BakedPicture& picture, const stbi_uc* rgba, int stride)
    {
        const auto opaque = [&](int x, int y) {
            return rgba[4 * ((picture.y + y) * stride + picture.x + x) + 3] >= kOpaque;
        };
        std::vector<Vector2D> edge;
        const auto scan = [&](int lines, int length, bool columns) {
            for (int line = 0; line < lines; ++line) {
                int first = -1, last = -1;
                for (int k = 0; k < length; ++k)
                    if (columns ? opaque(line, k) : opaque(k, line))
                        last = first < 0 ? (first = k) : k;
                for (const int k : {first, last})
                    if (k >= 0)
                        edge.push_back(columns ? Vector2D{line + 0.5F, k + 0.5F} : Vector2D{k + 0.5F, line + 0.5F});
            }
        };
        scan(picture.width, picture.height, true);
        scan(picture.height, picture.width, false);
        return edge;
    }

    std::vector<BakedPicture> m_pictures;
    std::vector<std::vector<Vector2D>> m_edges;
};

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

std::vector<int> footfalls(const std::filesystem::path& assets, const std::string& character, const std::string& clip)
{
    const BakedClip baked = loadBakedClips(assets, character, {clip}).front();
    if (baked.sheet.empty())
        return {};
    const Silhouettes silhouettes(assets, baked.sheet);
    Headless headless({.contentSize = {1, 1}}, {.resources = assets});
    Scheduler scheduler(headless.platform.clock, headless.platform.events);
    SpriteManager sprites(assets, headless.platform.display.textures, scheduler, headless.platform.log);
    Sprite& sprite = headless.platform.display.stage.add<Sprite>(sprites, character, clip);

    // How low each layer's picture reaches, frame by frame; nothing where it is hidden or faint.
    const int count = std::ssize(baked.frames);
    const int layers = static_cast<int>(baked.layerCount());
    std::vector<std::vector<float>> bottoms(count, std::vector<float>(layers, kNowhere));
    float ground = kNowhere;
    for (int frame = 0; frame < count; ++frame) {
        sprite.setFrame(frame + 1);
        for (int k = 0; k < layers; ++k) {
            const DisplayObject& layer = *sprite.children()[k];
            const std::optional<BakedLayer>& state = baked.frames[frame][k];
            if (state && layer.isVisible && layer.alpha >= kSolid)
                bottoms[frame][k] = silhouettes.lowest(state->picture, layer.toParent(), layer.localBounds());
            ground = std::max(ground, bottoms[frame][k]);
        }
    }
    headless.platform.clearStage();

    // A foot comes down where its picture arrives on the ground from higher up. Where the toes brush the ground all
    // along, it is where its joint sinks to the lowest it goes from higher up.
    std::vector<int> frames;
    if (ground < -kNearGround)
        return frames;
    const auto jointOf = [&](int frame, int k) {
        const std::optional<BakedLayer>& state = baked.frames[(frame + count) % count][k];
        return state ? static_cast<float>(state->y) : kNowhere;
    };
    const auto arrivals = [&](const std::function<float(int frame)>& height, int k) {
        float lowest = kNowhere;
        for (int frame = 0; frame < count; ++frame)
            lowest = std::max(lowest, height(frame));
        std::vector<int> found;
        for (int frame = 0; frame < count; ++frame) {
            const float then = height((frame + count - 1) % count);
            // A picture that changes in place is no foot: a whirl of dust below a hovering robot, say.
            if (height(frame) >= lowest - kLift && then > kNowhere && then < lowest - kLift &&
                jointOf(frame, k) - jointOf(frame - 1, k) >= kDrop)
                found.push_back(frame + 1);
        }
        return found;
    };
    for (int k = 0; k < layers; ++k) {
        if (std::ranges::none_of(bottoms, [&](const auto& frame) { return frame[k] >= ground - kLift; }))
            continue;
        std::vector<int> found = arrivals([&](int frame) { return bottoms[frame][k]; }, k);
        if (found.empty())
            found = arrivals([&](int frame) { return jointOf(frame, k); }, k);
        frames.insert(frames.end(), found.begin(), found.end());
    }
    std::ranges::sort(frames);
    frames.erase(std::ranges::unique(frames).begin(), frames.end());
    return frames;
}

} // namespace vb::bake
