/*
 * Turns the frames of a sheet into one atlas picture and a JSON description of where each frame
 * lies in it. The frames are first composed to SVG, and a hash of those texts and the sheet's
 * settings decides whether the outputs of an earlier bake will do. If not, the workers render the
 * frames, each measured by its ink, and the calling thread then packs them, copies them into the
 * atlas and writes the description. Tiles and frames are paired by index throughout, so the order
 * of `tiles` must not change.
 */
#include "bake/Workers.h"
#include "bake/draw/Bakers.h"
#include "bake/draw/Bitmap.h"
#include "bake/draw/Composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vb::bake {
namespace {

// In the sheet's pixels, to each side of the pivot, which lies at (0, 0).
constexpr int kReach = 700;
constexpr Box kCanvas = Box{-kReach, -kReach, 2 * kReach, 2 * kReach};
// Has to divide the canvas exactly, so that the coarse bitmap matches its area: 1400 / 4 = 350
// pixels.
constexpr int kProbeStep = 4;
/// Room for the faint edge of a blur, which the probe can miss.
constexpr int kProbeMargin = 12;
/// Transparent pixels kept inside each frame, so that its edges stay smooth when it turns.
constexpr int kRim = 1;
constexpr int kPadding = 2;

/// A rendered frame, and where it goes.
struct Tile {
    Bitmap image;
    Box ink;        ///< In `image`.
    int pivotX = 0; ///< From the corner of the ink.
    int pivotY = 0;
    Box inAtlas;
};

/// `box` is in the sheet's pixels.
Bitmap render(const std::string& svg, double density, const Box& box, int step, const Place& place,
              const Easels& easels)
{
    Bitmap image(box.width / step, box.height / step);
    image.draw(svg, {box.x / density, box.y / density, box.width / density, box.height / density}, place, easels);
    return image;
}

/// Finds the art with a coarse rendering, since bounding boxes know nothing of filters and clips.
Box probe(const std::string& svg, double density, const Place& place, const Easels& easels)
{
    const Box ink = render(svg, density, kCanvas, kProbeStep, place, easels).ink();
    if (ink.isEmpty())
        return Box().grown(kProbeMargin);
    // Takes coarse pixels back to sheet pixels: ink at x = 100, 20 wide, becomes -700 + 400 =
    // -300, 80 wide, before the margin.
    return Box{kCanvas.x + ink.x * kProbeStep, kCanvas.y + ink.y * kProbeStep, ink.width * kProbeStep,
               ink.height * kProbeStep}
        .grown(kProbeMargin)
        .within(kCanvas);
}

// Renders the probed box, and widens it until the ink leaves the border free, since ink in the
// outermost pixels may have been cut off.
Tile renderTile(const Frame& frame, const std::string& svg, double density, const Easels& easels)
{
    const Place& place = frame.art.place;
    // A box 104 pixels long grows by 104 / 8 * 2 = 26 on each side. The amount is even, so the
    // corners stay even and divide exactly by a `coarse` of 2.
    for (Box box = probe(svg, density, place, easels);;
         box = box.grown(std::max(box.width, box.height) / 8 * 2).within(kCanvas)) {
        Bitmap image = render(svg, density, box, frame.coarse, place, easels);
        const Box ink = image.ink();
        if (ink.isEmpty() && !frame.mayBeBlank)
            throw BakeError(place, fmt::format("\"{}\" renders empty; if that is meant, say blank=\"true\"", frame.id));
        // A frame that may be blank still gets a tile, which keeps the later frames at their
        // indices.
        if (ink.isEmpty())
            return {};
        // The drawing's origin is at -box.x / coarse in the image, and the pivot counts from the
        // ink: box.x = -312, coarse 2 and ink.x = 6 give 156 - 6 = 150.
        if (ink.within(image.bounds().grown(-1)) == ink)
            return {std::move(image), ink, -box.x / frame.coarse - ink.x, -box.y / frame.coarse - ink.y};
        if (box == kCanvas)
            throw BakeError(place, fmt::format("\"{}\" reaches more than {} from its pivot", frame.id, kReach));
    }
}

/// Lays the tiles on shelves, the tallest first, in an atlas that is about square.
Box pack(std::vector<Tile>& tiles)
{
    // Points into `tiles`, so that sorting moves only the pointers; `tiles` must not be resized
    // meanwhile.
    std::vector<Box*> boxes;
    int shelfWidth = 0;
    double area = 0;
    for (Tile& tile : tiles) {
        const Box& box = *boxes.emplace_back(&(tile.inAtlas = tile.ink.grown(kRim)));
        shelfWidth = std::max(shelfWidth, box.width + 2 * kPadding);
        area += double(box.width + kPadding) * (box.height + kPadding);
    }
    // A hundred cells of 62 by 62 take 640 * 640 with their padding, so the shelves become 768
    // wide. The lower bound leaves room for the widest cell, so the first box never starts a
    // second shelf.
    shelfWidth = std::clamp(static_cast<int>(std::sqrt(area) * 1.2), shelfWidth, kLargestTexture);
    std::ranges::stable_sort(boxes, std::greater(), &Box::height);

    Box atlas;
    int x = kPadding, y = kPadding;
    for (Box* box : boxes) {
        if (x + box->width + kPadding > shelfWidth) {
            x = kPadding;
            // The height so far already includes the padding below the tallest box, so the next
            // shelf can begin there.
            y = atlas.height;
        }
        box->x = x;
        box->y = y;
        x += box->width + kPadding;
        atlas.width = std::max(atlas.width, x);
        atlas.height = std::max(atlas.height, y + box->height + kPadding);
    }
    return atlas;
}

/// For the game to name where a sheet is drawn, should it lack an anchor after all.
std::string placeOf(const Sheet& sheet)
{
    return fmt::format("{}:{}", sheet.place.file, sheet.place.line);
}

// Frame 0 with the id "arm" is named "000_arm-001", and loadBakedSheet() takes the id out again.
// The scale turns a cell's pixels into drawing units.
std::string describe(const Sheet& sheet, const std::vector<Tile>& tiles, const Box& atlas)
{
    std::vector<std::string> frames, offsets;
    for (size_t k = 0; k < tiles.size(); ++k) {
        const Box& box = tiles[k].inAtlas;
        frames.push_back(fmt::format(R"({{"name":"{0:03}_{1}-001","x":{2},"y":{3},"width":{4},"height":{5},)"
                                     R"("sourceX":0,"sourceY":0,"sourceWidth":{4},"sourceHeight":{5},"scale":{6}}})",
                                     k, sheet.frames[k].id, box.x, box.y, box.width, box.height,
                                     sheet.frames[k].coarse / sheet.density));
        // The cell begins kRim before the ink, so the pivot lies that much further from its
        // corner.
        offsets.push_back(fmt::format("[{},{}]", tiles[k].pivotX + kRim, tiles[k].pivotY + kRim));
    }
    std::vector<std::string> anchors;
    for (const Anchor& anchor : sheet.anchors)
        anchors.push_back(fmt::format(R"("{}":[{},{}])", anchor.name, anchor.x, anchor.y));
    return fmt::format("{{\"sheetContentWidth\":{},\"sheetContentHeight\":{},\"frames\":[\n{}],\n\"offsets\":[{}],\n"
                       "\"anchors\":{{{}}},\n\"drawing\":\"{}\"}}\n",
                       atlas.width, atlas.height, fmt::join(frames, ",\n"), fmt::join(offsets, ","),
                       fmt::join(anchors, ","), placeOf(sheet));
}

/// A hash of all that goes into the sheet.
size_t recipeOf(const Sheet& sheet, const std::vector<std::string>& svgs)
{
    // The place counts too, because describe() writes it out: a sheet that moves down a line needs
    // a new description.
    std::string all = fmt::format("{} {} {}\n", sheet.name, sheet.density, placeOf(sheet));
    for (const Anchor& anchor : sheet.anchors)
        all += fmt::format("{} {} {}\n", anchor.name, anchor.x, anchor.y);
    for (size_t k = 0; k < svgs.size(); ++k) {
        const Frame& frame = sheet.frames[k];
        all += fmt::format("{} {} {} {} {}\n{}\n", frame.id, frame.pivotX, frame.pivotY, frame.coarse, frame.mayBeBlank,
                           svgs[k]);
    }
    return std::hash<std::string>()(all);
}

} // namespace

std::vector<Output> bakeSheet(const Drawing& drawing, const Sheet& sheet, Library& library, const Sources& sources,
                              Workers& workers)
{
    if (sheet.frames.empty())
        throw BakeError(sheet.place, "the sheet has no <frame>");
    Composer composer(library, drawing, &sheet);
    std::vector<std::string> svgs;
    for (const Frame& frame : sheet.frames)
        svgs.push_back(composer.compose(frame.art));

    const std::string path = "sheet/" + sheet.name;
    const size_t recipe = recipeOf(sheet, svgs);
    // One without the other is no use, as the coordinates hold only for the picture they were made
    // with.
    auto keptPicture = sources.madeBefore(path + ".png", recipe);
    auto keptDescription = sources.madeBefore(path + ".json", recipe);
    if (keptPicture && keptDescription)
        return {{path + ".png", std::move(*keptPicture), recipe},
                {path + ".json", std::move(*keptDescription), recipe}};

    // Sized beforehand, so that each task writes to its own element and needs no lock.
    std::vector<Tile> tiles(svgs.size());
    workers.forEach(svgs.size(), [&](size_t k) {
        tiles[k] = renderTile(sheet.frames[k], svgs[k], sheet.density, workers.easels());
    });

    const Box size = pack(tiles);
    // Only the height can be too large here, since pack() limits the width of the shelves.
    if (size.height > kLargestTexture)
        throw BakeError(sheet.place, fmt::format("the pictures do not fit in {0} x {0} pixels", kLargestTexture));
    Bitmap atlas(size.width, size.height);
    for (const Tile& tile : tiles)
        atlas.copy(tile.image, tile.ink, tile.inAtlas.x + kRim, tile.inAtlas.y + kRim);
    return {{path + ".png", atlas.png(), recipe}, {path + ".json", describe(sheet, tiles, size), recipe}};
}

} // namespace vb::bake
