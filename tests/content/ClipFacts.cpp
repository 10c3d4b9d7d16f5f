/*
 * Compares baked clips with tables of facts and reports each difference with the character, clip
 * and layer it is in. A check loads its clips anew from the assets folder, so no state is shared
 * between calls and their order is free. Tables count frames and layers from 1 while the loaded
 * vectors count from 0, hence the many "- 1". A layer in a frame is an optional state, and an
 * empty one means hidden. Joins allow a given gap; fades, changes and copied frames must match
 * exactly.
 */
#include "content/ClipFacts.h"

#include "bake/clip/Statement.h"
#include "bake/look/BakedClips.h"
#include "support/Directories.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace vb::test {
namespace {

using namespace bake;

BakedClip loadClip(const std::string& character, const std::string& clip)
{
    // Asks for a single clip and takes the first of the answer, so the load has to give that clip.
    return loadBakedClips(assetsDirectory(), character, {clip}).front();
}

// Order and repeats are kept, which the picture runs need: "51 51 52" gives three numbers, and
// "9-13/2" gives 9 11 13.
std::vector<int> numbersIn(const std::string& ranges)
{
    std::vector<int> numbers;
    for (const std::string& range : split(ranges, kBlanksAndCommas))
        std::ranges::copy(Statement::range(range).value(), std::back_inserter(numbers));
    return numbers;
}

/// Spelt in one way, so that equal sets compare equal and a difference is easy to read.
std::string tidy(const std::string& ranges)
{
    std::vector<int> numbers = numbersIn(ranges);
    // Separate ranges may interleave: "2-8/3 3-9/3" lists 2 5 8 3 6 9 and becomes 2 3 5 6 8 9, the
    // order in which frames are counted.
    std::ranges::sort(numbers);
    return formatRanges(numbers);
}

bool areClose(const std::optional<BakedLayer>& a, const std::optional<BakedLayer>& b, double within)
{
    // With one side hidden, the states are equal only if both are.
    if (!a || !b)
        return a == b;
    // Brings all channels to one scale, so that a gap of 2 allows 2 units of position, 2 degrees,
    // and 0.02 of scale or alpha. remainder() takes the short way round the circle: 359 and 1
    // degrees are 2 apart, not 358.
    const double gaps[] = {a->x - b->x,
                           a->y - b->y,
                           std::remainder(a->rotation - b->rotation, 360),
                           (a->xScale - b->xScale) * 100,
                           (a->yScale - b->yScale) * 100,
                           (a->alpha - b->alpha) * 100};
    // The picture must be the same whatever the allowed gap. The tiny addition lets rounding pass
    // when that gap is 0.
    return a->picture == b->picture &&
           std::ranges::all_of(gaps, [within](double gap) { return std::abs(gap) <= within + 1e-6; });
}

/// One side of a join.
struct Side {
    Side(const std::string& character, const std::string& reference, bool startsAtLast, const std::string& except)
    {
        // A reference is a clip name, or a name and a frame such as "idle:12"; without a number
        // the other part stays empty.
        const auto [name, number] = cut(reference, ':');
        const BakedClip clip = loadClip(character, name);
        // "idle:12" takes index 11. Without a number, startsAtLast chooses between the last frame
        // and the first. A frame number of 0 wraps round to a huge index, for which at() throws,
        // as it does for a number past the end.
        layers = clip.frames.at(!number.empty() ? std::stoul(number) - 1 : startsAtLast ? clip.frames.size() - 1 : 0);
        sheet = loadBakedSheet(assetsDirectory(), clip.sheet);
        exceptions = split(except, kBlanksAndCommas);
    }

    // A hidden layer is never excepted, so it still has to match the other side. An exception
    // covers the exact id or the part before a dot: "head" leaves out both "head" and "head.left".
    bool isExcepted(size_t layer) const
    {
        if (!layers[layer])
            return false;
        const std::string& id = sheet.at(layers[layer]->picture).id;
        return std::ranges::count(exceptions, id) || std::ranges::count(exceptions, cut(id, '.').first);
    }

    std::string describe(size_t layer) const
    {
        const auto& state = layers[layer];
        return !state ? fmt::format("layer {} is hidden", layer + 1)
                      : fmt::format("layer {} shows {} at {},{} r={} s={},{} alpha={}", layer + 1,
                                    sheet.at(state->picture).id, state->x, state->y, state->rotation, state->xScale,
                                    state->yScale, state->alpha);
    }

    BakedFrame layers;
    // A layer's picture number is an index into this list, which gives the id for exceptions and
    // messages.
    std::vector<BakedPicture> sheet;
    Words exceptions;
};

// Takes copies because it lengthens them. The shorter side is filled up with hidden layers, so a
// tenth layer facing a frame of nine passes only if it is hidden or excepted.
void expectSameLayers(Side from, Side to, double within)
{
    const size_t count = std::max(from.layers.size(), to.layers.size());
    from.layers.resize(count);
    to.layers.resize(count);
    // One excepted side is enough to skip the pair, since the picture may be shown in only one of
    // the two frames.
    for (size_t layer = 0; layer < count; ++layer)
        if (!from.isExcepted(layer) && !to.isExcepted(layer) && !areClose(from.layers[layer], to.layers[layer], within))
            ADD_FAILURE() << from.describe(layer) << ", then " << to.describe(layer);
}

// Looks for each shown layer of one side anywhere in the other, whatever its layer number. It
// works in one direction only and does not compare the order of layers, so the caller runs it both
// ways.
void expectPartsOfIn(const Side& side, const Side& other, double within)
{
    for (size_t layer = 0; layer < side.layers.size(); ++layer) {
        const auto isTwin = [&](const auto& state) { return areClose(side.layers[layer], state, within); };
        if (side.layers[layer] && !side.isExcepted(layer) && std::ranges::none_of(other.layers, isTwin))
            ADD_FAILURE() << side.describe(layer) << " in one frame only";
    }
}

// Gives the picture by number, for callers that have no sheet loaded.
std::string describe(const std::optional<BakedLayer>& state)
{
    return !state ? "hidden"
                  : fmt::format("picture {} at {},{} r={} s={},{} alpha={}", state->picture, state->x, state->y,
                                state->rotation, state->xScale, state->yScale, state->alpha);
}

/// The channels of a layer, in the order that changes are written in.
const Words kChannels = split("picture shown x y xScale yScale rotation alpha");

/// The channels in which two states of a layer differ; a layer that is shown or hidden changes "shown" alone.
Words channelsChanged(const std::optional<BakedLayer>& a, const std::optional<BakedLayer>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value() ? Words{} : Words{"shown"};
    // Lines up with kChannels entry by entry, so a channel must be added to both at the same
    // place. The false holds the place of "shown", which cannot differ once both states are
    // present. Values are compared exactly, without a tolerance.
    const bool differs[] = {a->picture != b->picture,
                            false,
                            a->x != b->x,
                            a->y != b->y,
                            a->xScale != b->xScale,
                            a->yScale != b->yScale,
                            a->rotation != b->rotation,
                            a->alpha != b->alpha};
    Words changed;
    for (size_t k = 0; k < kChannels.size(); ++k)
        if (differs[k])
            changed.push_back(kChannels[k]);
    return changed;
}

std::string inChannelOrder(Words channels)
{
    const auto rank = [](const std::string& channel) {
        return std::ranges::find(kChannels, channel) - kChannels.begin();
    };
    // Sorting comes first because unique() drops only neighbours: "alpha x alpha" becomes "x
    // alpha". A name that is not a channel ranks last.
    std::ranges::sort(channels, {}, rank);
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return fmt::format("{}", fmt::join(channels, " "));
}

} // namespace

void expectClips(const std::string& character, const std::vector<ClipFact>& facts)
{
    Words baked, expected;
    for (const BakedClip& clip : loadBakedClips(assetsDirectory(), character)) {
        baked.push_back(clip.name);
        // A clip without a fact is passed over here but still fails below, where the two lists of
        // names are compared.
        const auto fact = std::ranges::find(facts, clip.name, &ClipFact::clip);
        if (fact == facts.end())
            continue;
        SCOPED_TRACE(character + ' ' + clip.name);
        EXPECT_EQ(clip.frames.size(), fact->frames);
        EXPECT_EQ(clip.layerCount(), fact->layers);
        // A fact without held frames leaves them unchecked, while an empty text requires that
        // there are none.
        if (fact->held) {
            EXPECT_EQ(formatRanges(clip.heldFrames()), tidy(*fact->held));
        }
    }
    std::ranges::transform(facts, std::back_inserter(expected), &ClipFact::clip);
    EXPECT_THAT(baked, testing::UnorderedElementsAreArray(expected)) << character;
}

void expectJoins(const std::string& character, const std::vector<Join>& joins)
{
    for (const Join& join : joins) {
        SCOPED_TRACE(fmt::format("{} from {} to {}", character, join.from, join.to));
        // A join leaves from the last frame and arrives at the first, unless the reference names a
        // frame. The same exceptions apply to both sides.
        const Side from(character, join.from, true, join.except);
        const Side to(character, join.to, false, join.except);
        if (join.match == Match::Layers) {
            expectSameLayers(from, to, join.within);
        } else {
            // The first call finds parts that vanish at the join, the second those that appear.
            expectPartsOfIn(from, to, join.within);
            expectPartsOfIn(to, from, join.within);
        }
    }
}

void expectFades(const std::string& character, const std::vector<Fade>& fades)
{
    // An alpha of -1 tells a hidden layer from one that is shown but fully transparent at 0.
    constexpr BakedLayer kHidden{.alpha = -1};
    for (const Fade& fade : fades) {
        const BakedClip clip = loadClip(character, fade.clip);
        for (const int layer : numbersIn(fade.layers)) {
            std::vector<double> alphas;
            // The length of the list sets how many frames are read: three alphas from frame 5
            // cover 5, 6 and 7, at indices 4 to 6. All the layers of a fade must follow the same
            // alphas.
            for (size_t k = 0; k < fade.alphas.size(); ++k)
                alphas.push_back(clip.frames.at(fade.firstFrame - 1 + k).at(layer - 1).value_or(kHidden).alpha);
            EXPECT_EQ(alphas, fade.alphas) << fmt::format("{} {} layer {}", character, fade.clip, layer);
        }
    }
}

void expectShowings(const std::string& character, const std::vector<Showing>& showings)
{
    for (const Showing& showing : showings) {
        const BakedClip clip = loadClip(character, showing.clip);
        for (const int layer : numbersIn(showing.layers)) {
            std::vector<int> frames;
            // Goes through the whole clip, so a frame shown beyond the listed ones fails as well
            // as a missing one.
            for (int frame = 1; frame <= std::ssize(clip.frames); ++frame)
                if (clip.frames[frame - 1].at(layer - 1))
                    frames.push_back(frame);
            EXPECT_EQ(formatRanges(frames), tidy(showing.frames))
                << fmt::format("{} {} layer {}", character, showing.clip, layer);
        }
    }
}

void expectPictureRuns(const std::string& character, const std::vector<PictureRun>& runs)
{
    // No index into a sheet is -1, so a hidden layer cannot pass for a listed picture.
    constexpr BakedLayer kHidden{.picture = -1};
    for (const PictureRun& run : runs) {
        const BakedClip clip = loadClip(character, run.clip);
        const std::vector<int> expected = numbersIn(run.pictures);
        std::vector<int> pictures;
        for (size_t k = 0; k < expected.size(); ++k)
            pictures.push_back(clip.frames.at(run.firstFrame - 1 + k).at(run.layer - 1).value_or(kHidden).picture);
        EXPECT_EQ(pictures, expected) << fmt::format("{} {} layer {}", character, run.clip, run.layer);
    }
}

void expectChanges(const std::string& character, const std::vector<Changes>& changes)
{
    for (const Changes& expected : changes) {
        const BakedClip clip = loadClip(character, expected.clip);
        for (const int layer : numbersIn(expected.layers)) {
            Words changed;
            // Compares each frame with the one before it, from the second on; the step from the
            // last frame back to the first is not counted. The channels of all steps are put
            // together, so the table must name exactly those that change somewhere in the clip.
            for (size_t frame = 1; frame < clip.frames.size(); ++frame)
                std::ranges::copy(
                    channelsChanged(clip.frames[frame - 1].at(layer - 1), clip.frames[frame].at(layer - 1)),
                    std::back_inserter(changed));
            EXPECT_EQ(inChannelOrder(changed), inChannelOrder(split(expected.channels)))
                << fmt::format("{} {} layer {}", character, expected.clip, layer);
        }
    }
}

// Counts what must be set when playback reaches frame "step", counted from 1. One layer appearing
// while another moves in x and y makes 9 + 2 = 11.
size_t propertiesSetBy(const std::string& character, const std::string& clip, size_t step)
{
    // Showing a layer gives its whole state: its sheet and the eight other keys.
    constexpr size_t kWholeState = 9;
    const BakedClip baked = loadClip(character, clip);
    // The frame before the first is the last, as in a loop: with 10 frames, step 1 gives (1 + 10 -
    // 2) % 10 = 9 and step 2 gives 0. Adding the size before taking 2 away keeps the unsigned sum
    // from wrapping.
    const BakedFrame& before = baked.frames.at((step + baked.frames.size() - 2) % baked.frames.size());
    const BakedFrame& after = baked.frames.at(step - 1);
    size_t count = 0;
    // Hiding a layer costs one, for "shown" alone.
    for (size_t layer = 0; layer < after.size(); ++layer)
        count += !before[layer] && after[layer] ? kWholeState : channelsChanged(before[layer], after[layer]).size();
    return count;
}

void expectPlacements(const std::string& character, const std::vector<Placement>& placements)
{
    for (const Placement& placement : placements) {
        // The frame number is required here, as in "idle:3"; stoul throws when it is left out.
        const auto [name, number] = cut(placement.at, ':');
        const BakedClip clip = loadClip(character, name);
        const auto& state = clip.frames.at(std::stoul(number) - 1).at(placement.layer - 1);
        const std::string where = fmt::format("{} {} layer {}", character, placement.at, placement.layer);
        // Protects the reads of state below. It leaves the whole function, so placements after a
        // hidden one are not checked in that run.
        ASSERT_TRUE(state) << where << " is hidden";
        const auto expectNear = [&](std::optional<double> expected, double value, double unit, const char* channel) {
            if (expected) {
                // The allowed gap is given in hundredths for scales, so 2 means 0.02 there.
                // Rotations are compared as plain numbers: -1 and 359 count as far apart.
                EXPECT_NEAR(value, *expected, placement.within / unit + 1e-6) << where << ' ' << channel;
            }
        };
        expectNear(placement.x, state->x, 1, "x");
        expectNear(placement.y, state->y, 1, "y");
        expectNear(placement.xScale, state->xScale, 100, "xScale");
        expectNear(placement.yScale, state->yScale, 100, "yScale");
        expectNear(placement.rotation, state->rotation, 1, "rotation");
    }
}

// Requires the clips to equal those of the model exactly, though drawn from the character's own
// sheet. Picture numbers are compared too, so both sheets must hold their pictures in the same
// order.
void expectFramesOf(const std::string& character, const std::string& model, const std::vector<std::string>& clips)
{
    for (const std::string& name : clips) {
        const BakedClip clip = loadClip(character, name);
        const BakedClip original = loadClip(model, name);
        EXPECT_EQ(clip.sheet, character + "_main") << name;
        // Must hold before the loop, which uses one frame number for both clips.
        ASSERT_EQ(clip.frames.size(), original.frames.size()) << name;
        for (size_t frame = 0; frame < clip.frames.size(); ++frame)
            for (size_t layer = 0; layer < std::max(clip.layerCount(), original.layerCount()); ++layer)
                if (clip.frames[frame].at(layer) != original.frames[frame].at(layer))
                    ADD_FAILURE() << fmt::format("{} {}:{} layer {} is {} where {} has {}", character, name, frame + 1,
                                                 layer + 1, describe(clip.frames[frame][layer]), model,
                                                 describe(original.frames[frame][layer]));
    }
}

void expectSheetSize(const std::string& sheet, size_t pictures)
{
    EXPECT_EQ(loadBakedSheet(assetsDirectory(), sheet).size(), pictures) << sheet;
}

} // namespace vb::test
