#include "content/ClipFacts.h"

#include "bake/clip/Statement.h"
#include "bake/look/BakedClips.h"
#include "support/Directories.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace vb::test {
namespace {

using namespace bake;

BakedClip loadClip(const std::string& character, const std::string& clip)
{
    return loadBakedClips(assetsDirectory(), character, {clip}).front();
}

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
    std::ranges::sort(numbers);
    return formatRanges(numbers);
}

bool areClose(const std::optional<BakedLayer>& a, const std::optional<BakedLayer>& b, double within)
{
    if (!a || !b)
        return a == b;
    const double gaps[] = {a->x - b->x,
                           a->y - b->y,
                           std::remainder(a->rotation - b->rotation, 360),
                           (a->xScale - b->xScale) * 100,
                           (a->yScale - b->yScale) * 100,
                           (a->alpha - b->alpha) * 100};
    return a->picture == b->picture &&
           std::ranges::all_of(gaps, [within](double gap) { return std::abs(gap) <= within + 1e-6; });
}

/// One side of a join.
struct Side {
    Side(const std::string& character, const std::string& reference, bool startsAtLast, const std::string& except)
    {
        const auto [name, number] = cut(reference, ':');
        const BakedClip clip = loadClip(character, name);
        layers = clip.frames.at(!number.empty() ? std::stoul(number) - 1 : startsAtLast ? clip.frames.size() - 1 : 0);
        sheet = loadBakedSheet(assetsDirectory(), clip.sheet);
        exceptions = split(except, kBlanksAndCommas);
    }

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
    std::vector<BakedPicture> sheet;
    Words exceptions;
};

void expectSameLayers(Side from, Side to, double within)
{
    const size_t count = std::max(from.layers.size(), to.layers.size());
    from.layers.resize(count);
    to.layers.resize(count);
    for (size_t layer = 0; layer < count; ++layer)
        if (!from.isExcepted(layer) && !to.isExcepted(layer) && !areClose(from.layers[layer], to.layers[layer], within))
            ADD_FAILURE() << from.describe(layer) << ", then " << to.describe(layer);
}

void expectPartsOfIn(const Side& side, const Side& other, double within)
{
    for (size_t layer = 0; layer < side.layers.size(); ++layer) {
        const auto isTwin = [&](const auto& state) { return areClose(side.layers[layer], state, within); };
        if (side.layers[layer] && !side.isExcepted(layer) && std::ranges::none_of(other.layers, isTwin))
            ADD_FAILURE() << side.describe(layer) << " in one frame only";
    }
}

} // namespace

void expectClips(const std::string& character, const std::vector<ClipFact>& facts)
{
    Words baked, expected;
    for (const BakedClip& clip : loadBakedClips(assetsDirectory(), character)) {
        baked.push_back(clip.name);
        const auto fact = std::ranges::find(facts, clip.name, &ClipFact::clip);
        if (fact == facts.end())
            continue;
        SCOPED_TRACE(character + ' ' + clip.name);
        EXPECT_EQ(clip.frames.size(), fact->frames);
        EXPECT_EQ(clip.layerCount(), fact->layers);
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
        const Side from(character, join.from, true, join.except);
        const Side to(character, join.to, false, join.except);
        if (join.match == Match::Layers) {
            expectSameLayers(from, to, join.within);
        } else {
            expectPartsOfIn(from, to, join.within);
            expectPartsOfIn(to, from, join.within);
        }
    }
}

void expectFades(const std::string& character, const std::vector<Fade>& fades)
{
    constexpr BakedLayer kHidden{.alpha = -1};
    for (const Fade& fade : fades) {
        const BakedClip clip = loadClip(character, fade.clip);
        for (const int layer : numbersIn(fade.layers)) {
            std::vector<double> alphas;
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

void expectSheetSize(const std::string& sheet, size_t pictures)
{
    EXPECT_EQ(loadBakedSheet(assetsDirectory(), sheet).size(), pictures) << sheet;
}

} // namespace vb::test
