/*
 * Writes a character's clips as one JSON object, keyed by the names of the clips. writeClipTable
 * asks the animator for the films one after another, and writeClip lays out a film as frames that
 * hold one entry for each layer. Lengths, scales, angles and alpha are snapped to fixed steps
 * before they are printed, which keeps the text short and steady.
 */
#include "bake/clip/ClipTable.h"

#include "bake/clip/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vb::bake {
namespace {

constexpr double kLengthStep = 0.05;
constexpr double kScaleStep = 0.0001;
constexpr double kAngleStep = 0.01;
constexpr double kAlphaStep = 0.01;

/// The bias keeps a value that sits exactly between two steps from flickering with rounding noise.
double snap(double value, double step)
{
    // Counted in steps, not in the value's unit. With a step of 0.05, 0.125 is 2.5 steps and goes
    // up to 0.15, even if the division falls a hair short; -0.125 also goes up, to -0.1.
    constexpr double kBias = 1e-6;
    return std::round(value / step + kBias) * step;
}

/// Above -180 and up to 180, so that a whole turn equals none.
double snapAngle(double degrees)
{
    // remainder() gives -180 to 180 with both ends possible: 540 comes out as -180 and is turned
    // into 180. The comparison leaves half a step of room for rounding noise.
    const double angle = std::remainder(snap(degrees, kAngleStep), 360);
    return angle < -180 + kAngleStep / 2 ? 180 : angle;
}

std::string writeLayer(const PartState& part, bool hasReference)
{
    // The order is the format, as the numbers carry no names: seven of them, or nine with the
    // reference point.
    std::vector<double> values = {part[Picture],
                                  snap(part[X], kLengthStep),
                                  snap(part[Y], kLengthStep),
                                  snap(part[ScaleX], kScaleStep),
                                  snap(part[ScaleY], kScaleStep),
                                  snapAngle(part[Rotation]),
                                  snap(std::clamp(part[Alpha], 0.0, 1.0), kAlphaStep)};
    if (hasReference)
        values.insert(values.end(), {snap(part[ReferenceX], kLengthStep), snap(part[ReferenceY], kLengthStep)});
    Words numbers;
    std::ranges::transform(values, std::back_inserter(numbers), formatNumber);
    return fmt::format("[{}]", fmt::join(numbers, ","));
}

// Decided for the whole film, so that a layer's entries have the same length in all the frames
// where it is shown.
bool everHasReference(const Film& film, size_t layer)
{
    return std::ranges::any_of(film, [layer](const Shot& shot) {
        const PartState* part = shot.shownOn(layer);
        return part && ((*part)[ReferenceX] != 0 || (*part)[ReferenceY] != 0);
    });
}

std::string writeClip(const Film& film, const std::string& sheet)
{
    size_t layerCount = 0;
    for (const Shot& shot : film)
        layerCount = std::max(layerCount, shot.layers.size());

    // Filled layer by layer, so that the reference is looked up once for each layer, but gathered
    // by frame, as it is written.
    std::vector<Words> cells(film.size());
    for (size_t layer = 0; layer < layerCount; ++layer) {
        const bool hasReference = everHasReference(film, layer);
        for (size_t frame = 0; frame < film.size(); ++frame) {
            const PartState* part = film[frame].shownOn(layer);
            // A layer that shows nothing still gets "null", because an entry's position tells its
            // layer.
            cells[frame].push_back(part ? writeLayer(*part, hasReference) : "null");
        }
    }
    Words frames;
    for (const Words& layers : cells)
        frames.push_back(fmt::format("\n[{}]", fmt::join(layers, ",")));
    // Doubled braces stand for single ones in fmt. A film without layers gets an empty list of
    // sheets.
    return fmt::format(R"({{"nbLayer":{},"sheet":[{}],"frames":[{}]}})", layerCount,
                       layerCount == 0 ? "" : '"' + sheet + '"', fmt::join(frames, ","));
}

} // namespace

std::string writeClipTable(Animator& animator)
{
    Words clips;
    for (const std::string& name : animator.clipNames())
        clips.push_back(fmt::format("\"{}\":{}", name, writeClip(animator.film(name), animator.sheetName())));
    // A character without clips gives "{}".
    return fmt::format("{{{}}}\n", fmt::join(clips, ",\n"));
}

} // namespace vb::bake
