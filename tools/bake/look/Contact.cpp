/*
 * Collects the matching pictures below a folder and prints them as rows of captioned thumbnails.
 * Every picture is loaded before the layout, since the sizes decide the scales, the row breaks and
 * the size of the page. Only then can the board be made and the prints drawn at the places that
 * layOut wrote into them.
 */
#include "bake/look/Contact.h"

#include "bake/Files.h"
#include "bake/look/Board.h"

#include <fmt/core.h>

#include <algorithm>

namespace vb::bake {
namespace {

constexpr int kGap = 6;
constexpr int kNarrowestCell = 120;
constexpr int kCaptionHeight = 2 * Board::kLabelHeight;

struct Print {
    std::string name;
    Surface picture;
    // Width and height are read from the picture, so it must stay declared before them.
    int width = cairo_image_surface_get_width(picture.get());
    int height = cairo_image_surface_get_height(picture.get());
    double scale = 1;
    int x = 0;
    int y = 0;

    // A tiny picture still takes 120 pixels across, to leave its caption legible.
    int room() const { return std::max(static_cast<int>(width * scale), kNarrowestCell); }
};

/// In rows, like words on a page. Returns the size of the page.
std::pair<int, int> layOut(std::vector<Print>& prints, int cell)
{
    int x = kGap, y = kGap, width = 0, height = 0;
    for (Print& print : prints) {
        // The longer side is fitted to the cell and nothing is enlarged: 440 x 100 in a cell of
        // 220 gets scale 0.5.
        print.scale = std::min(1.0, double(cell) / std::max(print.width, print.height));
        // The first print of a row stays there however wide it is, as a break would only leave an
        // empty row.
        if (x > kGap && x + print.room() > kWidestBoard) {
            x = kGap;
            // The height so far reaches below the tallest print of the rows above, gap included,
            // so the next row starts there.
            y = height;
        }
        print.x = x;
        print.y = y;
        x += print.room() + kGap;
        width = std::max(width, x);
        height = std::max(height, y + kCaptionHeight + static_cast<int>(print.height * print.scale) + kGap);
    }
    return {width, height};
}

} // namespace

void Contact::save(const std::filesystem::path& path) const
{
    std::vector<Print> prints;
    for (const std::string& name : filesBelow(folder))
        if ((name.ends_with(".png") || name.ends_with(".jpg")) && name.find(match) != name.npos)
            prints.push_back({name, loadSurface(folder / name)});
    if (prints.empty())
        throw std::runtime_error("there are no such pictures in " + folder.string());

    const auto [width, height] = layOut(prints, cell);
    Board board(width, height, Palette::of(isDark));
    for (const Print& print : prints) {
        board.label(print.name, print.x, print.y, print.room());
        board.label(fmt::format("{} x {}", print.width, print.height), print.x, print.y + Board::kLabelHeight,
                    print.room());
        board.panel(print.x, print.y + kCaptionHeight, print.width * print.scale, print.height * print.scale);
        board.paste(print.picture, print.x, print.y + kCaptionHeight, print.scale);
    }
    board.save(path);
}

} // namespace vb::bake
