/*
 * Draws a character's clips one below the other, each as a grid of numbered frames, and writes the
 * picture to a file. Planning comes first: it settles which frames each clip shows, how large its
 * cells are and at which tick it begins, because the size of the board follows from these. Drawing
 * then goes through the same sections in order. Time is counted in ticks, one per frame, so a
 * frame's tick is its section's first tick plus its number less one, and the sound is placed on
 * that same count.
 */
#include "bake/look/Strip.h"

#include "bake/clip/Statement.h"
#include "bake/look/BakedClips.h"
#include "bake/look/Footfalls.h"
#include "bake/look/Hearing.h"
#include "bake/look/Projector.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace vb::bake {
namespace {

constexpr int kGap = 3;
constexpr int kNarrowestBoard = 360;
constexpr double kTicksPerSecond = 30;

/// The band under each frame that shows the sound heard while the frame is on screen: its loudness from this many
/// dB under its loudest moment, its strikes, and the feet that come down.
constexpr int kBandHeight = 36;
constexpr double kBandRange = 40;
constexpr Color kSoundColor{92, 98, 95};
constexpr Color kStrikeColor{214, 48, 39};
constexpr Color kFootColor{33, 102, 196};
constexpr int kMarkWidth = 3;

/// The sound of a strip, placed on the time of its clips.
struct Soundtrack {
    std::string name;
    Hearing hearing;
    double start = 0; ///< In ticks from the first clip's first frame.

    /// Each strike once, or over and over for a loop, in ticks.
    std::vector<double> strikesBetween(double from, double to) const
    {
        std::vector<double> strikes;
        const double length = hearing.seconds() * kTicksPerSecond;
        // `from` is included and `to` is not, so neighbouring frames never share a strike. With a
        // loop of 30 ticks that starts at 10, an onset at 0.5 seconds falls on 25, 55 and 85, and
        // asking for 50 to 60 gives 55.
        for (const double onset : hearing.onsets)
            for (double at = start + onset * kTicksPerSecond; at < to; at += length) {
                if (at >= from)
                    strikes.push_back(at);
                // A length of 0 would leave `at` where it is and the loop without an end.
                if (!hearing.loops || length <= 0)
                    break;
            }
        // The repeats of one onset are added in a run, so those of different onsets are mixed up
        // until here.
        std::ranges::sort(strikes);
        return strikes;
    }
    double levelAt(double tick) const
    {
        // Before the sound starts, the level is the bottom of the band's range, which leaves only
        // the middle line.
        return tick < start ? -kBandRange : hearing.levelAt((tick - start) / kTicksPerSecond);
    }
};

/// The grid of one clip.
struct Section {
    BakedClip clip;
    std::vector<int> frames;
    Box cell;      ///< Around the sprite's origin, in the board's pixels.
    int firstTick; ///< When its first frame shows, the clips before it having played through.
    int band;      ///< The height of the band under each frame.
    std::vector<int> footfalls;

    // At least one column, even for a cell wider than the board, and no more than there are
    // frames. The clamp needs one frame or more, which planSections sees to.
    int columns() const { return std::clamp<int>(kWidestBoard / (cell.width + kGap), 1, frames.size()); }
    int rowHeight() const { return cell.height + band + kGap; }
    int width() const { return kGap + columns() * (cell.width + kGap); }
    // Rounds the rows up: 13 frames in 6 columns make 12 / 6 + 1 = 3 rows.
    int height() const { return Board::kLabelHeight + (int(frames.size() - 1) / columns() + 1) * rowHeight(); }
};

std::vector<int> chooseFrames(const Strip& strip, int count)
{
    std::vector<int> wanted, chosen;
    for (const std::string& text : split(strip.frames.empty() ? fmt::format("1-{}", count) : strip.frames, ",")) {
        const auto range = Statement::range(text);
        if (!range)
            throw std::runtime_error("expected frames such as 3-12, not " + text);
        // Numbers outside the clip are dropped without an error, so one list can serve clips of
        // different lengths.
        std::ranges::copy_if(*range, std::back_inserter(wanted), [&](int f) { return f >= 1 && f <= count; });
    }
    // Steps through the list, not through the frame numbers: 1-4,10-12 with a step of 2 gives 1,
    // 3, 10 and 12. The step must be at least 1.
    for (size_t k = 0; k < wanted.size(); k += strip.every)
        chosen.push_back(wanted[k]);
    return chosen;
}

std::vector<Section> planSections(const Strip& strip)
{
    // This projector only measures. The one that shoots is made in `save`, once the largest cell
    // is known.
    Projector projector(strip, {1, 1});
    std::vector<Section> sections;
    int tick = 0;
    for (const BakedClip& clip : loadBakedClips(strip.assets, strip.character, strip.clips)) {
        const std::vector<int> frames = chooseFrames(strip, clip.frames.size());
        if (!frames.empty() && clip.layerCount() > 0)
            sections.push_back(
                {clip, frames, projector.measure(clip.name, frames), tick, strip.sound.empty() ? 0 : kBandHeight,
                 strip.sound.empty() ? std::vector<int>() : footfalls(strip.assets, strip.character, clip.name)});
        // Counts the whole clip, whichever frames are drawn and even if its section is left out,
        // so that later clips keep their place in time.
        tick += std::ssize(clip.frames);
    }
    if (sections.empty())
        throw std::runtime_error("those frames show nothing");
    return sections;
}

/// In ticks from the first clip's first frame.
double startOf(const Strip& strip, const std::vector<Section>& sections)
{
    if (strip.soundAt.empty())
        return 0;
    // With walk starting at tick 20, walk:5 gives 20 + 5 - 1 = 24. A name without a colon means
    // frame 1.
    const size_t colon = strip.soundAt.rfind(':');
    const std::string clip = strip.soundAt.substr(0, colon);
    const int frame = colon == std::string::npos ? 1 : std::stoi(strip.soundAt.substr(colon + 1));
    // Only a clip that has a section can be found, and the first one counts if a clip is there
    // twice.
    for (const Section& section : sections)
        if (section.clip.name == clip)
            return section.firstTick + frame - 1;
    throw std::runtime_error("the sound should start on a clip of the strip, not " + clip);
}

std::string describe(const Section& section, const Soundtrack* sound)
{
    std::string text = fmt::format("{}: {} frames, {} layers", section.clip.name, section.clip.frames.size(),
                                   section.clip.layerCount());
    if (!sound)
        return text;
    std::vector<std::string> strikes;
    // Covers the whole clip, including frames that are not drawn. Strikes are written as frame
    // numbers with a fraction: tick 24.5 in a clip that begins at tick 20 is 5.5.
    const double first = section.firstTick, last = first + std::ssize(section.clip.frames);
    for (const double strike : sound->strikesBetween(first, last))
        strikes.push_back(fmt::format("{:.1f}", strike - first + 1));
    return fmt::format("{}; {} from frame {:.0f}, struck at {}; feet down at {}", text, sound->name,
                       sound->start - first + 1, strikes.empty() ? "none" : fmt::format("{}", fmt::join(strikes, " ")),
                       section.footfalls.empty() ? "none" : formatRanges(section.footfalls));
}

void drawBand(Board& board, const Section& section, int frame, int x, int y, const Soundtrack& sound)
{
    const int width = section.cell.width, middle = y + kBandHeight / 2;
    const double tick = section.firstTick + frame - 1;
    board.fill(x, middle, width, 1, kSoundColor);
    for (int column = 0; column < width; ++column) {
        // Takes the level at the middle of each column, the width of the cell being one tick.
        const double level = sound.levelAt(tick + (column + 0.5) / width);
        // A level of -10 dB reaches (1 - 10 / 40) * 17 = 12.75 pixels to either side of the
        // middle.
        const double reach = std::clamp(1 + level / kBandRange, 0.0, 1.0) * (kBandHeight / 2 - 1);
        if (reach > 0)
            board.fill(x + column, middle - reach, 1, 2 * reach, kSoundColor);
    }
    // Feet mark the lower half and strikes the upper one, so both stay visible when they fall
    // together.
    if (std::ranges::count(section.footfalls, frame) > 0)
        board.fill(x, middle, kMarkWidth, kBandHeight / 2, kFootColor);
    for (const double strike : sound.strikesBetween(tick, tick + 1))
        board.fill(x + std::floor((strike - tick) * width), y, kMarkWidth, kBandHeight / 2, kStrikeColor);
}

void drawSection(Board& board, const Section& section, int top, Projector& projector, const Soundtrack* sound)
{
    const auto& [clip, frames, cell, firstTick, band, feet] = section;
    board.label(describe(section, sound), kGap, top, std::max(kNarrowestBoard, section.width()) - 2 * kGap);
    // The shots below name only a frame, so the clip has to be loaded before them.
    projector.load(clip.name);
    for (int k = 0; k < std::ssize(frames); ++k) {
        // With 5 columns, k = 7 lands in column 2 of row 1, both counted from 0.
        const int x = kGap + k % section.columns() * (cell.width + kGap);
        const int y = top + Board::kLabelHeight + k / section.columns() * section.rowHeight();
        board.paste(projector.shoot(frames[k], cell), x, y);
        board.label(std::to_string(frames[k]), x + kGap, y, cell.width);
        if (sound)
            drawBand(board, section, frames[k], x, y + cell.height, *sound);
    }
}

} // namespace

void Strip::save(const std::filesystem::path& path) const
{
    const std::vector<Section> sections = planSections(*this);
    Size largestCell;
    int width = kNarrowestBoard, height = 0;
    for (const Section& section : sections) {
        // One projector shoots all sections, so its size has to cover the largest cell in each
        // direction.
        largestCell.width = std::max<float>(largestCell.width, section.cell.width);
        largestCell.height = std::max<float>(largestCell.height, section.cell.height);
        width = std::max(width, section.width());
        height += section.height();
    }
    std::optional<Soundtrack> sound;
    // The local variable hides the member of the same name, hence `this->`. A start on a clip
    // without a section throws here, before anything is drawn.
    if (!this->sound.empty())
        sound = Soundtrack{this->sound, hear(assets, this->sound, soundLoops), startOf(*this, sections)};

    Board board(width, height, Palette::of(isDark));
    Projector projector(*this, largestCell);
    int top = 0;
    for (const Section& section : sections) {
        if (sound)
            fmt::print("{}\n", describe(section, &*sound));
        drawSection(board, section, top, projector, sound ? &*sound : nullptr);
        top += section.height();
    }
    board.save(path);
}

} // namespace vb::bake
