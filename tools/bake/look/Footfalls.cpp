#include "bake/look/Footfalls.h"

#include "bake/look/BakedClips.h"
#include "platform/headless/Headless.h"
#include "utils/Scheduler.h"
#include "utils/Sprite.h"
#include "utils/SpriteManager.h"

#include <stb_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vb::bake {
namespace {

/// A clip stands on the ground when its lowest point is this near it, and so may each part of it, a far foot being
/// drawn a little higher than a near one. A part comes down when it arrives within `kLift` of the lowest it goes from
/// higher up, its joint sinking by `kDrop` or more meanwhile. Shadows and faint parts bear no weight.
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

using Heights = std::vector<float>;

/// How low each layer's picture reaches in each frame, as the game's player shows it, by layer; nowhere where the
/// layer is hidden or faint.
std::vector<Heights> bottomsOf(const std::filesystem::path& assets, const std::string& character, const BakedClip& clip)
{
    const Silhouettes silhouettes(assets, clip.sheet);
    Headless headless({.contentSize = {1, 1}}, {.resources = assets});
    Scheduler scheduler(headless.platform.clock, headless.platform.events);
    SpriteManager sprites(assets, headless.platform.display.textures, scheduler, headless.platform.log);
    Sprite& sprite = headless.platform.display.stage.add<Sprite>(sprites, character, clip.name);

    std::vector<Heights> bottoms(clip.layerCount(), Heights(clip.frames.size(), kNowhere));
    for (std::size_t frame = 0; frame < clip.frames.size(); ++frame) {
        sprite.setFrame(static_cast<int>(frame) + 1);
        for (std::size_t k = 0; k < bottoms.size(); ++k) {
            const DisplayObject& layer = *sprite.children()[k];
            const std::optional<BakedLayer>& state = clip.frames[frame][k];
            if (state && layer.isVisible && layer.alpha >= kSolid)
                bottoms[k][frame] = silhouettes.lowest(state->picture, layer.toParent(), layer.localBounds());
        }
    }
    headless.platform.clearStage();
    return bottoms;
}

/// Where each layer's joint stands, by layer; nowhere where the layer is hidden.
std::vector<Heights> jointsOf(const BakedClip& clip)
{
    std::vector<Heights> joints(clip.layerCount(), Heights(clip.frames.size(), kNowhere));
    for (std::size_t frame = 0; frame < clip.frames.size(); ++frame)
        for (std::size_t k = 0; k < joints.size(); ++k)
            if (const std::optional<BakedLayer>& state = clip.frames[frame][k])
                joints[k][frame] = static_cast<float>(state->y);
    return joints;
}

/// The frames, from 1, on which `heights` arrive near the lowest they go from higher up while the joint sinks. A
/// picture that changes in place comes down nowhere: a whirl of dust under a hovering robot, say.
std::vector<int> arrivals(const Heights& heights, const Heights& joint)
{
    const int count = std::ssize(heights);
    const float lowest = std::ranges::max(heights);
    std::vector<int> frames;
    for (int frame = 0; frame < count; ++frame) {
        const int before = (frame + count - 1) % count;
        if (heights[frame] >= lowest - kLift && heights[before] > kNowhere && heights[before] < lowest - kLift &&
            joint[frame] - joint[before] >= kDrop)
            frames.push_back(frame + 1);
    }
    return frames;
}

} // namespace

// A foot comes down where its picture arrives on the ground from higher up; where its toes brush the ground all along,
// it is where its joint sinks to the lowest it goes.
std::vector<int> footfalls(const std::filesystem::path& assets, const std::string& character, const std::string& clip)
{
    const BakedClip baked = loadBakedClips(assets, character, {clip}).front();
    if (baked.sheet.empty())
        return {};
    const std::vector<Heights> bottoms = bottomsOf(assets, character, baked), joints = jointsOf(baked);
    float ground = kNowhere;
    for (const Heights& layer : bottoms)
        ground = std::max(ground, std::ranges::max(layer));
    if (ground < -kNearGround)
        return {};

    std::vector<int> frames;
    for (std::size_t k = 0; k < bottoms.size(); ++k) {
        if (std::ranges::max(bottoms[k]) < ground - kNearGround)
            continue;
        std::vector<int> found = arrivals(bottoms[k], joints[k]);
        if (found.empty())
            found = arrivals(joints[k], joints[k]);
        frames.insert(frames.end(), found.begin(), found.end());
    }
    std::ranges::sort(frames);
    frames.erase(std::ranges::unique(frames).begin(), frames.end());
    return frames;
}

} // namespace vb::bake
