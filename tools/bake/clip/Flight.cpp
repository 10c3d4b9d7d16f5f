#include "bake/clip/Flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vb::bake {
namespace {

constexpr double kUsualBounce = 0.3;
constexpr size_t kShortestDoubleBounce = 6;
constexpr double kRockingAngle = 14;

/// 0 at both ends and 1 half way.
double arc(double t)
{
    return 4 * t * (1 - t);
}

/// How high a part is on its way to rest, as a share of the flight's height: one hop, or two if there is time.
double hops(double t, double bounce, size_t duration)
{
    const double first = duration < kShortestDoubleBounce ? 1 : 1 / (1 + std::sqrt(bounce));
    return t <= first ? bounce * arc(t / first) : bounce * bounce * arc((t - first) / (1 - first));
}

} // namespace

void fly(Film& film, size_t part, const Statement& line)
{
    const Frames frames = line.frames({line.word(2, "frames")}, film.size());
    const size_t start = frames.front();
    const size_t landing = frames.back();
    const size_t rest = line.option("rest") ? line.frame(*line.option("rest"), film.size()) : landing;
    if (landing <= start || rest < landing)
        line.fail("a part takes off, then lands, then rests");

    const PartState from = film[start].parts[part];
    const auto [x, y] = line.point(line.requireOption("to"));
    const double angle = line.numberOption("r", from[Rotation]);
    // Without a height the part simply drops, which is the arc whose top is at its start.
    const double drop = std::max(y - from[Y], 0.0);
    const double height = line.option("height") ? line.numberOption("height", 0) * line.unit : drop / 4;
    const double bounce = std::max(line.numberOption("bounce", kUsualBounce), 0.0);
    const double roll = line.numberOption("roll", 0) * line.unit;
    const double rocking = std::clamp(angle - from[Rotation], -kRockingAngle, kRockingAngle);

    for (size_t frame = start; frame < film.size(); ++frame) {
        const double flown = std::min(double(frame - start) / (landing - start), 1.0);
        const double settled = frame <= landing ? 0 : frame >= rest ? 1 : double(frame - landing) / (rest - landing);
        PartState& state = film[frame].parts[part];
        state[X] = std::lerp(from[X], x, flown) + roll * settled * (2 - settled);
        state[Y] = std::lerp(from[Y], y, flown) - height * arc(flown) -
                   (height + drop / 2) * hops(settled, bounce, rest - landing);
        state[Rotation] = std::lerp(from[Rotation], angle, flown) +
                          rocking * (1 - settled) * std::sin(2 * std::numbers::pi * settled);
        state[ScaleX] = from[ScaleX];
        state[ScaleY] = from[ScaleY];
    }
}

} // namespace vb::bake
