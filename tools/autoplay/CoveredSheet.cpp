#include "autoplay/CoveredSheet.h"

#include "autoplay/Fight.h"
#include "autoplay/HeadlessGame.h"
#include "platform/Files.h"
#include "play/action/Priority.h"
#include "play/machine/VaskTracker.h"

namespace vb {
namespace {

constexpr std::array<std::string_view, 16> kRobots{"vt_1",  "vt_2",  "vt_3",  "vt_4", "vt_5", "vt_5b",
                                                   "vt_6",  "vt_7",  "vt_7b", "vt_8", "vt_9", "vt_10",
                                                   "vt_11", "vt_12", "vt_13", "vt_14"};

/// Of the screen, where the robot stands; the creature stands a little behind it, wholly or by half of its width.
constexpr Vector2D kRobotSpot{0.5F, 0.7F};
constexpr float kBehind = 25;
/// A cell of the sheet, in units of the field, around the robot's feet.
constexpr float kCellWidth = 250;
constexpr float kCellHeight = 330;
constexpr float kCellAbove = 290;
/// Enough for a sign to fade in, and short of any attack.
constexpr int kFramesToSettle = 12;

/// Stands still until it is replaced.
using Rest = ActionOf<ActionMachine>;

/// Its size in pixels of the screen.
Size cellOn(const Fight& fight)
{
    const float scale = fight.level().field().gameLayer.toScreen().xAxis.length();
    return {std::round(kCellWidth * scale), std::round(kCellHeight * scale)};
}

Screenshot cellOf(HeadlessGame& game, Fight& fight, std::string_view robot, CreatureId hidden, bool isHalf)
{
    const Size screen = fight.level().screenSize();
    const Vector2D feet{kRobotSpot.x * screen.width, kRobotSpot.y * screen.height};
    VaskTracker& front = fight.place(robot, feet);
    front.addAction<Rest>(Priority::kDefence);
    for (const CreatureId each : kCreatures) {
        VaskBimble& creature = fight.creature(each);
        creature.sprite().isVisible = each == hidden;
        creature.addAction<Rest>(Priority::kDefence);
    }
    const float aside = isHalf ? front.drawnFigure().size().width / 3 : 0;
    fight.creature(hidden).setPosition(feet + Vector2D{aside, -kBehind});
    game.frames(kFramesToSettle);
    const Screenshot shot = game.screenshot();
    front.remove();
    game.frames(1);

    const Transform toScreen = fight.level().field().gameLayer.toScreen();
    const Vector2D corner = toScreen(feet - Vector2D{kCellWidth / 2, kCellAbove});
    const auto [width, height] = cellOn(fight);
    const int left = std::clamp(static_cast<int>(corner.x), 0, shot.width() - static_cast<int>(width));
    const int top = std::clamp(static_cast<int>(corner.y), 0, shot.height() - static_cast<int>(height));
    std::vector<Color> pixels;
    for (int y = top; y < top + static_cast<int>(height); ++y)
        for (int x = left; x < left + static_cast<int>(width); ++x)
            pixels.push_back(shot.at(x, y));
    return {static_cast<int>(width), static_cast<int>(height), std::move(pixels)};
}

} // namespace

// A row for each creature, wholly and then half hidden; a column for each robot.
Screenshot coveredSheet(const Device& device)
{
    const TemporaryDirectory documents;
    HeadlessGame game(documents.path(), device);
    Fight fight(game);
    fight.recruitAll();
    fight.openEmptyField("park_a");
    constexpr int kRows = 2 * static_cast<int>(kCreatures.size());
    constexpr int kColumns = kRobots.size();
    const int width = static_cast<int>(cellOn(fight).width);
    const int height = static_cast<int>(cellOn(fight).height);
    std::vector<Color> sheet(static_cast<std::size_t>(kRows * height * kColumns * width));
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const Screenshot cell = cellOf(game, fight, kRobots.at(static_cast<std::size_t>(column)),
                                           kCreatures.at(static_cast<std::size_t>(row / 2)), row % 2 == 1);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    sheet[static_cast<std::size_t>((row * height + y) * kColumns * width + column * width + x)] =
                        cell.at(x, y);
        }
    return {kColumns * width, kRows * height, std::move(sheet)};
}

} // namespace vb
