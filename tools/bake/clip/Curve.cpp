/*
 * Gives the values that a line of a clip sets over time. A Curve eases between keyed frames and
 * can wrap round a period. A Track reads its line once, into parts, channels and either a curve or
 * a formula, and write() then blends the value at a frame into a stance. Callers count frames from
 * 0, while keys and the formula's f count from 1.
 */
#include "bake/clip/Curve.h"

#include "bake/clip/Rig.h"
#include "bake/expr/Expression.h"

#include <algorithm>
#include <cmath>

namespace vb::bake {

void Curve::setKey(double frame, double value, Easing easing)
{
    m_keys[frame] = {value, easing};
}

// Needs at least one key. On a looping curve, a frame before the first key is moved one period on:
// with period 12 and keys at 4 and 10, frame 2 becomes 14, which lies two thirds of the way from
// 10 to the first key's return at 16.
double Curve::at(double frame) const
{
    const auto& [firstFrame, first] = *m_keys.begin();
    if (m_period && frame < firstFrame)
        frame += *m_period;
    const auto next = m_keys.upper_bound(frame);
    if (next == m_keys.begin())
        return first.value;
    const auto& [fromFrame, from] = *std::prev(next);
    // Without a period, the last value holds after the last key, just as the first holds before
    // the first key.
    if (frame == fromFrame || (next == m_keys.end() && !m_period))
        return from.value;
    const double toFrame = next == m_keys.end() ? firstFrame + *m_period : next->first;
    const Key& to = next == m_keys.end() ? first : next->second;
    // The easing is that of the key being approached, so in "1:0 6:12~out" the "out" shapes the
    // way from 1 to 6. Across the seam of a loop it is the first key's.
    return std::lerp(from.value, to.value, to.easing((frame - fromFrame) / (toFrame - fromFrame)));
}

bool Curve::covers(double frame) const
{
    return frame >= m_keys.begin()->first && frame <= m_keys.rbegin()->first;
}

Easing readEasing(const std::string& name, const Statement& line)
{
    try {
        return easingNamed(name.empty() ? "inOut" : name);
    } catch (const std::invalid_argument& mistake) {
        line.fail(mistake.what());
    }
}

Track::Track(const Statement& line, const Rig& rig, size_t length, bool loops)
    : m_line(line), m_length(length), m_curve(loops ? std::optional(length) : std::nullopt)
{
    const auto [parts, channels] = cut(line.word(1, "PARTS.CHANNEL"), '.');
    if (channels.find('.') != channels.npos)
        line.fail("name the channel once, after all the parts: arm,leg.r");
    m_parts = rig.select(parts, line.place);
    m_channels = channelsNamed(channels, line);
    if (m_channels.empty() || !std::ranges::all_of(m_channels, isContinuous))
        line.fail("expected PARTS.CHANNEL with a channel that is a number; for the others use pics, show and hide");

    const Words values = line.plainWords(2);
    if (values.empty())
        line.fail("expected keys such as 1:0 6:12~out, or a formula");
    // A single word is a key if it has a colon and no brace, such as "1:0". Any other single word
    // is a formula, kept as text because its value is worked out frame by frame; the curve then
    // stays empty and must not be asked.
    if (values.size() == 1 && (values[0].find('{') != values[0].npos || values[0].find(':') == values[0].npos)) {
        m_formula = values[0];
        return;
    }
    for (const std::string& word : values) {
        const auto [key, easing] = cut(interpolate(word, line.scope, line.place).text(), '~');
        const auto [frame, value] = cut(key, ':');
        if (value.empty())
            line.fail("expected FRAME:VALUE, not \"" + word + '"');
        m_curve.setKey(line.number(frame), line.number(value), readEasing(easing, line));
    }
}

// A share of 0 replaces what the stance holds and 1 adds to it. With 10 in the stance, a share of
// 0.5, a value of 4 and a unit of 1, the result is 9.
void Track::write(Stance& stance, size_t frame, double shareKept) const
{
    const double value = valueAt(frame);
    for (const size_t part : m_parts)
        for (const Channel channel : m_channels)
            stance[part][channel] = stance[part][channel] * shareKept + value * unitOf(channel, m_line);
}

double Track::valueAt(size_t frame) const
{
    if (m_formula.empty())
        return m_curve.at(frame + 1.0);
    const auto gone = static_cast<double>(frame);
    const auto length = static_cast<double>(m_length);
    // In a clip of 5 frames, the last one has f = 5, t = 1 and phase = 0.8: t reaches its end,
    // while phase stops short so that a loop can join up. The max() keeps t at 0 in a clip of one
    // frame instead of dividing by zero.
    const std::pair<const char*, double> time[] = {
        {"f", gone + 1}, {"n", length}, {"t", gone / std::max(length - 1, 1.0)}, {"phase", gone / length}};
    Scope scope = m_line.scope;
    for (const auto& [name, value] : time)
        if (!scope.find(name))
            scope.set(name, value);
    const Value value = interpolate(m_formula, scope, m_line.place);
    return value.asNumber() ? value.number() : m_line.number(value.text());
}

} // namespace vb::bake
