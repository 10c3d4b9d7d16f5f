/*
 * Reads written changes into a pose and puts poses onto a stance. The numbers in a pose have no
 * fixed meaning: blend takes most of them as offsets or factors, while impose takes them as final
 * values.
 */
#include "bake/clip/Pose.h"

#include "bake/clip/Pictures.h"

#include <cmath>

namespace vb::bake {

void readChange(Pose& pose, const Parts& parts, const std::string& word, const Statement& line, const Sheet& sheet)
{
    const auto set = [&](Channel channel, double value) {
        for (const size_t part : parts)
            pose[{part, channel}] = value;
    };
    if (word == "show" || word == "hide")
        return set(Shown, word == "show");

    const auto [name, value] = cut(word, '=');
    if (name.empty() || value.empty())
        line.fail("expected CHANNEL=VALUE, show or hide, not \"" + word + '"');
    // A name may stand for several channels, so s=2 sets both scales. A second change to the same
    // part and channel replaces the first.
    for (const Channel channel : channelsNamed(name, line))
        set(channel,
            channel == Picture ? findPicture(sheet, value, line.place) : line.number(value) * unitOf(channel, line));
}

void blend(Stance& stance, const Pose& pose, double weight)
{
    for (const auto& [where, value] : pose) {
        const auto [part, channel] = where;
        double& current = stance[part][channel];
        // These values can't be mixed, so they switch over at half weight. For the others, a
        // weight of -0.5 turns r=10 into -5 and a scale of 1.2 into the factor 0.9.
        if (!isContinuous(channel))
            current = weight >= 0.5 ? value : current;
        else if (channel == Alpha)
            current = std::lerp(current, value, weight);
        else if (channel == ScaleX || channel == ScaleY)
            current *= std::lerp(1.0, value, weight);
        else
            current += value * weight;
    }
}

void impose(Stance& stance, const Pose& pose)
{
    for (const auto& [where, value] : pose)
        stance[where.first][where.second] = value;
}

} // namespace vb::bake
