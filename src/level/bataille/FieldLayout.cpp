/*
 * Turns ranks, wave positions and grid cells into points on a screen of a given size. Entries and
 * food share the rows of rowY, which spread with the screen's height, while margins and walls keep
 * fixed distances from its edges.
 */
#include "level/bataille/FieldLayout.h"

#include "play/machine/PhysicsBody.h"

#include <array>

namespace vb {
namespace {

constexpr float kTop = 320;
constexpr float kHeightOutsideRows = 432;
constexpr std::array kLanes{1, 4, 7};
constexpr float kCelebrationY = 425;
// The bars that a celebrating creature shows beneath its feet, and below them the HUD's row of buttons.
constexpr float kRoomBelowCelebration = 240;
constexpr float kColumnShare = 1.35F / 16;

constexpr float kSideMargin = 70;
constexpr float kBottomMargin = 100;

constexpr float kSideWall = 20;
constexpr float kTopWall = 265;
constexpr float kBottomWall = 45;
constexpr float kWallFriction = 2;

constexpr float kOutOfSight = 100;
constexpr float kRobotArrival = 50;
constexpr float kLeaderArrival = 500;
constexpr float kFollowerLag = 150;

} // namespace

FieldLayout::Entry FieldLayout::creatureEntry(std::size_t rank, std::size_t teamSize) const
{
    // Only a team of three forms the wedge, with rank 0 in row 4 and the others in rows 1 and 7;
    // any other size lines up in row 4.
    constexpr std::array kWedge{kLanes[1], kLanes[0], kLanes[2]};
    const float y = rowY(teamSize == kWedge.size() ? kWedge[rank] : kWedge[0]);
    // The lag shifts both ends, so each creature covers 600 units: rank 0 from -100 to 500, the
    // others from -250 to 350.
    const float lag = rank == 0 ? 0 : kFollowerLag;
    return {{-kOutOfSight - lag, y}, {kLeaderArrival - lag, y}};
}

FieldLayout::Entry FieldLayout::robotEntry(int position) const
{
    // Position 5 gives index 4: the middle lane, on the right because the first three take the
    // left.
    const auto index = static_cast<std::size_t>(position - 1);
    const float y = rowY(kLanes[index % kLanes.size()]);
    if (index < kLanes.size())
        return {{-kOutOfSight, y}, {kRobotArrival, y}};
    return {{m_screen.width + kOutOfSight, y}, {m_screen.width - kRobotArrival, y}};
}

Vector2D FieldLayout::foodSpot(int column, int row) const
{
    return {static_cast<float>(column) * m_screen.width * kColumnShare, rowY(row)};
}

float FieldLayout::celebrationY() const
{
    return std::min(kCelebrationY, m_screen.height - kRoomBelowCelebration);
}

Vector2D FieldLayout::keepInside(Vector2D point) const
{
    // std::clamp needs its limits in order, so the screen must be at least 140 wide and 420 high.
    return {std::clamp(point.x, kSideMargin, m_screen.width - kSideMargin),
            std::clamp(point.y, kTop, m_screen.height - kBottomMargin)};
}

BodyDescription FieldLayout::walls() const
{
    const auto [width, height] = m_screen;
    BodyDescription body{.type = BodyType::Static};
    for (const Bounds& wall :
         {Bounds{0, 0, kSideWall, height}, Bounds{0, 0, width, kTopWall}, Bounds{width - kSideWall, 0, width, height},
          Bounds{0, height - kBottomWall, width, height}})
        body.elements.push_back(
            {.shape = boxShape(wall), .friction = kWallFriction, .filter = PhysicsBody::kWallFilter});
    return body;
}

float FieldLayout::rowY(int row) const
{
    // On a screen 832 high the rows are 400 / 8 = 50 apart, so row 4 lies at 520.
    return kTop + static_cast<float>(row) * (m_screen.height - kHeightOutsideRows) / (kRows + 1);
}

} // namespace vb
