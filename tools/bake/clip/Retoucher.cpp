/*
 * Changes a finished film in place, one line at a time. The keyword picks a handler and its
 * permitted options from a table; the handler works out parts, frames and channels, and many then
 * write through set, for one value, or take, for values from a shot. Since all lines work on the
 * same film, a later one sees and may overwrite what earlier ones did. Frames are written from 1
 * but indexed from 0.
 */
#include "bake/clip/Retoucher.h"

#include "bake/clip/Curve.h"
#include "bake/clip/Flight.h"
#include "bake/clip/Motion.h"
#include "bake/clip/Pictures.h"

#include <fmt/core.h>

#include <algorithm>

namespace vb::bake {
namespace {

// The usual channels of hold and copy. A channel missing here would not be carried over by them
// unless "only" names it.
const Channels kEveryChannel = {X, Y, Rotation, ScaleX, ScaleY, ReferenceX, ReferenceY, Alpha, Picture, Shown};
const Words kSceneKeywords = {"layers", "pics", "show", "hide"};
constexpr double kUsualNudge = 0.2;

// "but" is applied after "only", so a channel in both is left out: only=x,s with but=sx leaves X
// and ScaleY.
Channels channelsOf(const Statement& line, const Channels& usual)
{
    Channels channels = line.option("only") ? channelsNamed(*line.option("only"), line) : usual;
    for (const Channel spared : channelsNamed(line.option("but").value_or(""), line))
        std::erase(channels, spared);
    return channels;
}

// Numbers may be spread over several words, over commas within a word, or both. The result is
// never empty, which fade relies on when it takes the last one.
std::vector<double> numbersOf(const Words& lists, const Statement& line)
{
    std::vector<double> numbers;
    for (const std::string& list : lists)
        for (const std::string& word : split(list, ","))
            numbers.push_back(line.number(word));
    if (numbers.empty())
        line.fail("expected alphas");
    return numbers;
}

} // namespace

Retoucher::Retoucher(Film& film, const Rig& rig, FilmFinder findFilm)
    : m_film(film), m_rig(rig), m_findFilm(std::move(findFilm))
{
}

bool Retoucher::setsTheScene(const Statement& line)
{
    return std::ranges::count(kSceneKeywords, line.keyword());
}

void Retoucher::apply(const Statement& line)
{
    struct Kind {
        void (Retoucher::*apply)(const Statement&);
        std::string_view options;
    };
    // The options of "shift" are really its changes: readChange reads them as CHANNEL=VALUE, so a
    // channel has to be listed here before that line can move it.
    static const std::map<std::string, Kind> kKinds = {
        {"layers", {&Retoucher::layers, "from"}},
        {"pics", {&Retoucher::pics, ""}},
        {"show", {&Retoucher::show, ""}},
        {"hide", {&Retoucher::hide, ""}},
        {"put", {&Retoucher::put, "in"}},
        {"shift", {&Retoucher::shift, "x y r sx sy s alpha refx refy"}},
        {"fly", {&Retoucher::fly, "to height r bounce rest roll"}},
        {"fade", {&Retoucher::fade, ""}},
        {"hold", {&Retoucher::hold, "parts only but"}},
        {"still", {&Retoucher::still, "only but in"}},
        {"copy", {&Retoucher::copy, "from parts only but"}},
        {"death", {&Retoucher::death, "fade shadow keep nudge"}},
    };
    const auto kind = kKinds.find(line.keyword());
    if (kind == kKinds.end()) {
        // The motion keywords have no handler here, but they are valid in a clip, so the message
        // lists them too.
        Words known = keysOf(kKinds);
        known.insert(known.end(), kMotionKeywords.begin(), kMotionKeywords.end());
        line.fail(unknown("keyword", line.keyword(), known));
    }
    line.allowOptions(kind->second.options);
    (this->*kind->second.apply)(line);
}

void Retoucher::layers(const Statement& line)
{
    const Layers layers = m_rig.layers(line.plainWords(1), line.place);
    // The new layers replace the old ones from this frame to the clip's end, until a later line
    // changes them again.
    for (size_t frame = line.frame(line.option("from").value_or("1"), m_film.size()); frame < m_film.size(); ++frame)
        m_film[frame].layers = layers;
}

void Retoucher::pics(const Statement& line)
{
    line.word(2, "FRAME:PICTURES");
    const Parts parts = subjectOf(line);
    for (const std::string& word : line.plainWords(2)) {
        const auto [from, run] = cut(word, ':');
        size_t frame = line.frame(from, m_film.size());
        // A run fills the clip to its end, and the next word writes over it from its own frame:
        // with "1:a 5:b", a stays in frames 1 to 4. Starts should therefore be written in rising
        // order.
        for (const int picture : playRun(m_rig.sheet(), run, m_film.size() - frame, line.place))
            set(parts, {frame++}, Picture, picture);
    }
}

// Clears Shown before setting it in the named frames; the other way round, the clearing would undo
// them.
void Retoucher::show(const Statement& line)
{
    set(subjectOf(line), line.frames({}, m_film.size()), Shown, false);
    set(subjectOf(line), line.frames(line.plainWords(2), m_film.size()), Shown, true);
}

// Unlike show, this touches only the named frames and leaves the part as it was elsewhere.
void Retoucher::hide(const Statement& line)
{
    set(subjectOf(line), line.frames(line.plainWords(2), m_film.size()), Shown, false);
}

void Retoucher::put(const Statement& line)
{
    // The track never loops here, and frames outside its keys are skipped, so the motion made
    // earlier stays there instead of being held at the first or last key.
    const Track track(line, m_rig, m_film.size(), false);
    for (const size_t frame : framesOption(line))
        if (track.covers(frame))
            track.set(m_film[frame].parts, frame);
}

void Retoucher::shift(const Statement& line)
{
    // Changes are gathered first, so a channel given twice counts once, with its last value.
    // Offsets are then added even to scales: sx=0.1 makes 1.2 into 1.3, where a blended pose would
    // multiply.
    Pose offsets;
    for (const std::string& word : line.words)
        if (word.find('=') != word.npos)
            readChange(offsets, subjectOf(line), word, line, m_rig.sheet());
    for (const size_t frame : line.frames(line.plainWords(2), m_film.size()))
        for (const auto& [where, offset] : offsets)
            m_film[frame].parts[where.first][where.second] += offset;
}

void Retoucher::fly(const Statement& line)
{
    // The member function hides the free one of the same name, hence the qualifier. Each part
    // flies from its own state in the frame of take-off.
    for (const size_t part : subjectOf(line))
        bake::fly(m_film, part, line);
}

void Retoucher::fade(const Statement& line)
{
    const size_t first = line.frame(line.word(2, "a frame"), m_film.size());
    const std::vector<double> alphas = numbersOf(line.plainWords(3), line);
    // In a clip of 10 frames, three alphas from frame 9 would need frame 11, since 8 + 3 is more
    // than 10.
    if (first + alphas.size() > m_film.size())
        line.fail(fmt::format("{} alphas from frame {} run past the clip's end", alphas.size(), first + 1));
    // The last alpha stays to the end: 0.6 and 0.3 from frame 5 of 8 give 0.6, 0.3, 0.3, 0.3.
    for (size_t frame = first; frame < m_film.size(); ++frame)
        set(subjectOf(line), {frame}, Alpha, alphas[std::min(frame - first, alphas.size() - 1)]);
}

void Retoucher::hold(const Statement& line)
{
    if (line.plainWords(1).empty())
        line.fail("expected the frames to hold");
    Frames frames = line.frames(line.plainWords(1), m_film.size());
    // In rising order, holding 6-8 copies 5 onto 6, 6 onto 7 and 7 onto 8, so all show frame 5.
    // Out of order, 8 would take 7's old state. The check below also needs the lowest frame in
    // front.
    std::ranges::sort(frames);
    if (frames.front() == 0)
        line.fail("frame 1 has none before it; to end as the clip began, copy its frame 1 to the last");
    for (const size_t frame : frames) {
        take(frame, m_film[frame - 1], partsOption(line), channelsOf(line, kEveryChannel));
        // This holds only when the line has no options. Layers belong to the whole shot, so a hold
        // narrowed to some parts or channels leaves them alone.
        if (line.plainWords(0) == line.words)
            m_film[frame].layers = m_film[frame - 1].layers;
    }
}

void Retoucher::still(const Statement& line)
{
    const Frames frames = framesOption(line);
    // The model is the first frame as listed, which need not be the earliest. Copying it onto
    // itself changes nothing.
    for (const size_t frame : frames)
        take(frame, m_film[frames.front()], subjectOf(line), channelsOf(line, kGeometry));
}

void Retoucher::copy(const Statement& line)
{
    const Frames frames = line.frames(line.plainWords(1), m_film.size());
    const auto [name, ranges] = cut(line.requireOption("from"), ':');
    const Film source = m_findFilm(name, line.place); // A copy, because it may be the film being changed.
    const Frames sourceFrames = line.frames(split(ranges), source.size());
    // A single source frame is repeated over all targets, as k % 1 is 0; otherwise frames are
    // paired one to one, in the order written.
    if (sourceFrames.size() != 1 && sourceFrames.size() != frames.size())
        line.fail(fmt::format("cannot copy {} frames onto {}", sourceFrames.size(), frames.size()));
    for (size_t k = 0; k < frames.size(); ++k)
        take(frames[k], source[sourceFrames[k % sourceFrames.size()]], partsOption(line),
             channelsOf(line, kEveryChannel));
}

void Retoucher::death(const Statement& line)
{
    const std::vector<double> alphas = numbersOf({line.requireOption("fade")}, line);
    // The fade takes the last frames and leaves at least two before it: three alphas need five
    // frames and fade frames 3 to 5. This also makes sure that the second frame, written below,
    // exists.
    if (alphas.size() + 2 > m_film.size())
        line.fail("the clip is too short for this fade");
    Parts fading = m_rig.select("*", line.place);
    // The second frame takes the first one's geometry for all parts, including those that are
    // spared from fading further down.
    take(1, m_film.front(), fading, kGeometry);

    const auto [shadow, shadowGoes] = cut(line.option("shadow").value_or(""), ':');
    // The shadow doesn't fade but vanishes at once, from its given frame to the end.
    if (!shadow.empty())
        for (size_t frame = line.frame(shadowGoes, m_film.size()); frame < m_film.size(); ++frame)
            set(m_rig.select(shadow, line.place), {frame}, Shown, false);
    // Shadow and kept parts leave the list here, so they get neither the alphas nor the nudge.
    for (const size_t spared : m_rig.select(shadow + ',' + line.option("keep").value_or(""), line.place))
        std::erase(fading, spared);

    const double nudge = line.numberOption("nudge", kUsualNudge);
    for (size_t k = 0; k < alphas.size(); ++k)
        for (const size_t part : fading) {
            // The last alpha falls on the last frame: with 10 frames and three alphas, k = 0, 1, 2
            // reaches indices 7, 8, 9.
            PartState& state = m_film[m_film.size() - alphas.size() + k].parts[part];
            // The last frame gets no nudge. The others get the same one, added to their own state
            // rather than building up: 0.2 moves X by 0.2, and Y and Rotation by 0.1.
            const double offset = k + 1 < alphas.size() ? nudge : 0;
            // Multiplied rather than set, so a part already at 0.5 goes to 0.2 under an alpha of
            // 0.4.
            state[Alpha] *= alphas[k];
            state[X] += offset;
            state[Y] += offset / 2;
            state[Rotation] += offset / 2;
        }
}

Parts Retoucher::subjectOf(const Statement& line) const
{
    return m_rig.select(line.word(1, "parts"), line.place);
}

Parts Retoucher::partsOption(const Statement& line) const
{
    return m_rig.select(line.option("parts").value_or("*"), line.place);
}

Frames Retoucher::framesOption(const Statement& line) const
{
    return line.frames(split(line.option("in").value_or("")), m_film.size());
}

void Retoucher::set(const Parts& parts, const Frames& frames, Channel channel, double value)
{
    for (const size_t frame : frames)
        for (const size_t part : parts)
            m_film[frame].parts[part][channel] = value;
}

// The source may be a shot of the same film, so the order of calls decides whether it has already
// been changed. It must have a state for every index in parts.
void Retoucher::take(size_t frame, const Shot& source, const Parts& parts, const Channels& channels)
{
    for (const size_t part : parts)
        for (const Channel channel : channels)
            m_film[frame].parts[part][channel] = source.parts[part][channel];
}

} // namespace vb::bake
