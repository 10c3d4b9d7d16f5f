#include "bake/look/Strip.h"

#include "bake/clip/Statement.h"
#include "bake/draw/Image.h"
#include "bake/expr/Functions.h"
#include "bake/look/BakedClips.h"
#include "bake/look/Board.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vb::bake {
namespace {

constexpr int kGap = 3;
constexpr int kMargin = 8;
constexpr int kNarrowestBoard = 360;

/// The grid of one clip.
struct Section {
    BakedClip clip;
    std::vector<int> frames;
    Box cell; ///< Around the sprite's origin, in the board's pixels.

    int columns() const { return std::clamp<int>(kWidestBoard / (cell.width + kGap), 1, frames.size()); }
    int rowHeight() const { return cell.height + kGap; }
    int width() const { return kGap + columns() * (cell.width + kGap); }
    int height() const { return Board::kLabelHeight + (int(frames.size() - 1) / columns() + 1) * rowHeight(); }
};

std::vector<int> chooseFrames(const Strip& strip, int count)
{
    std::vector<int> wanted, chosen;
    for (const std::string& text : split(strip.frames.empty() ? fmt::format("1-{}", count) : strip.frames, ",")) {
        const auto range = Statement::range(text);
        if (!range)
            throw std::runtime_error("expected frames such as 3-12, not " + text);
        std::ranges::copy_if(*range, std::back_inserter(wanted), [&](int f) { return f >= 1 && f <= count; });
    }
    for (size_t k = 0; k < wanted.size(); k += strip.every)
        chosen.push_back(wanted[k]);
    return chosen;
}

/// From the pixels of the layer's picture to those of the board, around the sprite's origin.
cairo_matrix_t matrixOf(const BakedLayer& layer, const BakedPicture& picture, double zoom)
{
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, zoom, zoom);
    cairo_matrix_translate(&matrix, layer.x, layer.y);
    cairo_matrix_rotate(&matrix, layer.rotation * kRadiansPerDegree);
    cairo_matrix_scale(&matrix, layer.xScale, layer.yScale);
    cairo_matrix_translate(&matrix, -picture.anchorX - layer.xReference, -picture.anchorY - layer.yReference);
    return matrix;
}

Box boundsOf(const Section& section, const std::vector<BakedPicture>& sheet, double zoom)
{
    std::vector<double> xs = {0}, ys = {0};
    for (const int frame : section.frames)
        for (const auto& layer : section.clip.frames[frame - 1])
            for (int corner = 0; layer && corner < 4; ++corner) {
                const BakedPicture& picture = sheet.at(layer->picture);
                const cairo_matrix_t matrix = matrixOf(*layer, picture, zoom);
                cairo_matrix_transform_point(&matrix, &xs.emplace_back(corner % 2 * picture.width),
                                             &ys.emplace_back(corner / 2 * picture.height));
            }
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    return Box{int(left), int(top), int(right - left), int(bottom - top)}.grown(kMargin);
}

void drawFrame(Board& board, const BakedFrame& frame, const std::vector<BakedPicture>& sheet, const Surface& atlas,
               double x, double y, double zoom)
{
    cairo_t* cairo = board.cairo();
    for (const auto& layer : frame) {
        if (!layer || layer->xScale * layer->yScale == 0)
            continue;
        const BakedPicture& picture = sheet.at(layer->picture);
        const cairo_matrix_t matrix = matrixOf(*layer, picture, zoom);
        cairo_save(cairo);
        cairo_translate(cairo, x, y);
        cairo_transform(cairo, &matrix);
        cairo_rectangle(cairo, 0, 0, picture.width, picture.height);
        cairo_clip(cairo);
        cairo_set_source_surface(cairo, atlas.get(), -picture.x, -picture.y);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cairo, layer->alpha);
        cairo_restore(cairo);
    }
}

} // namespace

void Strip::save(const std::filesystem::path& path) const
{
    std::vector<Section> sections;
    int width = kNarrowestBoard, height = 0;
    for (BakedClip& clip : loadBakedClips(assets, character, clips)) {
        Section section{clip, chooseFrames(*this, clip.frames.size())};
        if (section.frames.empty() || clip.sheet.empty())
            continue;
        section.cell = boundsOf(section, loadBakedSheet(assets, clip.sheet), zoom);
        width = std::max(width, section.width());
        height += section.height();
        sections.push_back(std::move(section));
    }
    if (sections.empty())
        throw std::runtime_error("those frames show nothing");

    Board board(width, height, isDark);
    int top = 0;
    for (const Section& section : sections) {
        const auto& [clip, numbers, cell] = section;
        const auto sheet = loadBakedSheet(assets, clip.sheet);
        const Surface atlas = loadSurface(assets / "sheet" / (clip.sheet + ".png"));
        board.label(
            fmt::format("{} {}: {} frames, {} layers", character, clip.name, clip.frames.size(), clip.layerCount()),
            kGap, top, width);
        for (int k = 0; k < std::ssize(numbers); ++k) {
            const int x = kGap + k % section.columns() * (cell.width + kGap);
            const int y = top + Board::kLabelHeight + k / section.columns() * section.rowHeight();
            board.panel(x, y, cell.width, cell.height);
            board.line(x, y - cell.y, x + cell.width, y - cell.y);
            board.line(x - cell.x, y, x - cell.x, y + cell.height);
            drawFrame(board, clip.frames[numbers[k] - 1], sheet, atlas, x - cell.x, y - cell.y, zoom);
            board.label(std::to_string(numbers[k]), x + 2, y, cell.width);
        }
        top += section.height();
    }
    board.save(path);
}

} // namespace vb::bake
