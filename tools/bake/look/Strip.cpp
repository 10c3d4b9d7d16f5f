#include "bake/look/Strip.h"

#include "bake/clip/Statement.h"
#include "bake/look/BakedClips.h"
#include "bake/look/Projector.h"

#include <fmt/core.h>

#include <algorithm>

namespace vb::bake {
namespace {

constexpr int kGap = 3;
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

std::vector<Section> planSections(const Strip& strip)
{
    Projector projector(strip, {1, 1});
    std::vector<Section> sections;
    for (const BakedClip& clip : loadBakedClips(strip.assets, strip.character, strip.clips)) {
        const std::vector<int> frames = chooseFrames(strip, clip.frames.size());
        if (!frames.empty() && clip.layerCount() > 0)
            sections.push_back({clip, frames, projector.measure(clip.name, frames)});
    }
    if (sections.empty())
        throw std::runtime_error("those frames show nothing");
    return sections;
}

void drawSection(Board& board, const Section& section, int top, Projector& projector)
{
    const auto& [clip, frames, cell] = section;
    board.label(fmt::format("{}: {} frames, {} layers", clip.name, clip.frames.size(), clip.layerCount()), kGap, top,
                kNarrowestBoard);
    projector.load(clip.name);
    for (int k = 0; k < std::ssize(frames); ++k) {
        const int x = kGap + k % section.columns() * (cell.width + kGap);
        const int y = top + Board::kLabelHeight + k / section.columns() * section.rowHeight();
        board.paste(projector.shoot(frames[k], cell), x, y);
        board.label(std::to_string(frames[k]), x + kGap, y, cell.width);
    }
}

} // namespace

void Strip::save(const std::filesystem::path& path) const
{
    const std::vector<Section> sections = planSections(*this);
    Size largestCell;
    int width = kNarrowestBoard, height = 0;
    for (const Section& section : sections) {
        largestCell.width = std::max<float>(largestCell.width, section.cell.width);
        largestCell.height = std::max<float>(largestCell.height, section.cell.height);
        width = std::max(width, section.width());
        height += section.height();
    }

    Board board(width, height, Palette::of(isDark));
    Projector projector(*this, largestCell);
    int top = 0;
    for (const Section& section : sections) {
        drawSection(board, section, top, projector);
        top += section.height();
    }
    board.save(path);
}

} // namespace vb::bake
