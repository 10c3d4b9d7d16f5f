/*
 * Turns a character's part lines into joints and uses them to convert motion relative to parents
 * into positions in the figure. The constructor works in a fixed order: it reads the lines, makes
 * places relative to parents, sorts the parts leaders first and finally records where the targets
 * of aiming parts rest. flatten() then walks the sorted list, placing and aiming each part from
 * ones already finished. select() and layers() stand apart from this and read just the part names
 * and the character's lists.
 */
#include "bake/clip/Rig.h"

#include "bake/clip/Pictures.h"
#include "bake/clip/Pose.h"
#include "bake/expr/Functions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vb::bake {
namespace {

// Scales are 1 and offsets 0 because place() multiplies the joint's scales in and adds its
// offsets.
constexpr PartState kUnmoved = {0, 0, 0, 1, 1, 0, 0, 1, kNoPicture, 1};
constexpr int kDeepestList = 16;
const Words kJointOptions = {"at", "parent", "aim"};

} // namespace

// The character and the sheet are kept by reference, so both must outlive the rig. m_names has to
// stay declared before m_joints, which takes its size from it.
Rig::Rig(const Character& character, const Sheet& sheet)
    : m_character(character), m_sheet(sheet), m_names(character.parts.names()), m_joints(m_names.size())
{
    // All places are read before any is made relative, because a parent may be written below its
    // child.
    std::vector<Point> places;
    for (const Statement& line : character.parts.all())
        places.push_back(readPart(places.size(), line));

    for (size_t part = 0; part < m_joints.size(); ++part) {
        Joint& joint = m_joints[part];
        const Point origin = joint.parent ? places[*joint.parent] : Point();
        // Adding keeps a shift that the part line itself gave. With a parent at 10,20 and a child
        // at 13,24 the offset is 3,4.
        joint.rest[X] += places[part].x - origin.x;
        joint.rest[Y] += places[part].y - origin.y;
        // place() takes these three channels from the motion alone, so the resting motion has to
        // carry them.
        PartState& rest = m_rest.emplace_back(kUnmoved);
        for (const Channel channel : {Alpha, Picture, Shown})
            rest[channel] = joint.rest[channel];
        sortAfterItsLeaders(part, 0);
    }
    findEnds();
}

/// Returns the part's place in the figure.
Rig::Point Rig::readPart(size_t part, const Statement& line)
{
    if (!line.children.empty())
        line.children.front().fail("parts are not indented below one another: say parent=");
    Pose pose;
    if (!line.option("pic"))
        pose[{0, Picture}] = findPicture(m_sheet, line.keyword(), line.place);
    for (size_t k = 1; k < line.words.size(); ++k)
        if (!std::ranges::count(kJointOptions, cut(line.words[k], '=').first))
            readChange(pose, {0}, line.words[k], line, m_sheet);
    Stance alone = {kUnmoved};
    impose(alone, pose);

    Joint& joint = m_joints[part] = {alone.front()};
    if (const auto parent = line.option("parent"))
        joint.parent = indexOf(*parent, line.place);
    if (const auto target = line.option("aim"))
        joint.target = indexOf(*target, line.place);

    // at= wins over the picture's pivot; a part with neither sits at 0,0.
    if (const auto at = line.option("at"))
        return {line.point(*at).first, line.point(*at).second};
    if (joint.rest[Picture] == kNoPicture)
        return {};
    const Frame& frame = m_sheet.frames[static_cast<size_t>(joint.rest[Picture])];
    return {frame.pivotX, frame.pivotY};
}

// Goes depth-first through parent and target, then appends the part behind them. A chain without a
// loop is no longer than the number of parts, so a greater depth proves that a part leads back to
// itself.
void Rig::sortAfterItsLeaders(size_t part, size_t depth)
{
    if (depth > m_joints.size())
        m_character.parts.all()[part].fail(fmt::format("\"{}\" follows itself, by parent= or aim=", m_names[part]));
    if (std::ranges::count(m_leadersFirst, part))
        return;
    for (const auto& leader : {m_joints[part].parent, m_joints[part].target})
        if (leader)
            sortAfterItsLeaders(*leader, depth + 1);
    m_leadersFirst.push_back(part);
}

// Aiming is left out here because at rest it would change nothing: the end is by definition where
// the target already is.
void Rig::findEnds()
{
    Stance placed(m_joints.size());
    for (const size_t part : m_leadersFirst) {
        Joint& joint = m_joints[part];
        placed[part] = place(part, m_rest[part], placed);
        if (!joint.target)
            continue;
        joint.end = unapply(placed[part], {placed[*joint.target][X], placed[*joint.target][Y]});
        // aim() divides by the larger coordinate of the end, so a zero end is refused, as are the
        // infinity or NaN that a zero scale yields.
        if (!std::isnormal(std::hypot(joint.end.x, joint.end.y)))
            m_character.parts.all()[part].fail("a part cannot aim at one that rests in the same place");
    }
}

size_t Rig::indexOf(const std::string& name, const Place& wantedAt) const
{
    const auto found = std::ranges::find(m_names, name);
    if (found == m_names.end())
        throw BakeError(wantedAt, unknown("part", name, m_names));
    return found - m_names.begin();
}

// Drops the gaps and repeats that layers() keeps, so each part is returned once, at its first
// mention.
Parts Rig::select(std::string_view names, const Place& wantedAt) const
{
    Parts parts;
    for (const auto& part : layers({std::string(names)}, wantedAt))
        if (part && !std::ranges::count(parts, *part))
            parts.push_back(*part);
    return parts;
}

Layers Rig::layers(const Words& names, const Place& wantedAt, int depth) const
{
    if (depth > kDeepestList)
        throw BakeError(wantedAt, "this list holds itself");
    Layers result;
    const auto append = [&](const Layers& more) { result.insert(result.end(), more.begin(), more.end()); };
    for (const std::string& word : names)
        for (const std::string& name : split(word, ",")) {
            // A part hides a list of the same name.
            const Statement* list = std::ranges::count(m_names, name) ? nullptr : m_character.lists.find(name);
            if (name == "-") {
                result.emplace_back();
            } else if (name == "*") {
                append(layers(m_names, wantedAt));
            } else if (list) {
                // Entries start at the third word of the list's own line, but at the first word of
                // the lines indented below it.
                append(layers(list->plainWords(2), list->place, depth + 1));
                for (const Statement& more : list->children)
                    append(layers(more.words, more.place, depth + 1));
            } else {
                result.emplace_back(indexOf(name, wantedAt));
            }
        }
    return result;
}

// Needs a state in `motion` for each part, in the rig's order. An aimed part is turned before its
// children are placed, so they inherit its new turn and stretch.
Stance Rig::flatten(const Stance& motion) const
{
    Stance placed(motion.size());
    for (const size_t part : m_leadersFirst) {
        placed[part] = place(part, motion[part], placed);
        if (const Joint& joint = m_joints[part]; joint.target)
            aim(placed[part], joint.end, placed[*joint.target]);
    }
    return placed;
}

/// A layer cannot be skewed, so a turned child takes from its parent the stretch along its own axes.
PartState Rig::place(size_t part, const PartState& motion, const Stance& placed) const
{
    const Joint& joint = m_joints[part];
    PartState state = motion;
    for (const Channel channel : {X, Y, Rotation, ReferenceX, ReferenceY})
        state[channel] += joint.rest[channel];
    for (const Channel channel : {ScaleX, ScaleY})
        state[channel] *= joint.rest[channel];
    if (!joint.parent)
        return state;

    const PartState& parent = placed[*joint.parent];
    const Point position = apply(parent, {state[X], state[Y]});
    // The angle is still relative to the parent here, so this must precede the change of Rotation.
    // Under a parent stretched 2 by 1, a child turned 90 degrees gets the factors hypot(0, 1) = 1
    // for X and hypot(2, 0) = 2 for Y.
    const double cosine = std::cos(state[Rotation] * kRadiansPerDegree);
    const double sine = std::sin(state[Rotation] * kRadiansPerDegree);
    state[X] = position.x;
    state[Y] = position.y;
    // A parent mirrored on one axis reverses the turn: with ScaleX -1 and no rotation, a child at
    // 30 ends at -30.
    state[Rotation] = parent[Rotation] + std::copysign(1.0, parent[ScaleX] * parent[ScaleY]) * state[Rotation];
    state[ScaleX] *= std::copysign(std::hypot(parent[ScaleX] * cosine, parent[ScaleY] * sine), parent[ScaleX]);
    state[ScaleY] *= std::copysign(std::hypot(parent[ScaleX] * sine, parent[ScaleY] * cosine), parent[ScaleY]);
    return state;
}

Rig::Point Rig::apply(const PartState& transform, Point point)
{
    const double angle = transform[Rotation] * kRadiansPerDegree;
    const double x = point.x * transform[ScaleX];
    const double y = point.y * transform[ScaleY];
    return {transform[X] + x * std::cos(angle) - y * std::sin(angle),
            transform[Y] + x * std::sin(angle) + y * std::cos(angle)};
}

// Undoes apply() in reverse order: move, turn, scale. Neither scale may be zero.
Rig::Point Rig::unapply(const PartState& transform, Point point)
{
    PartState turnBack = kUnmoved;
    turnBack[Rotation] = -transform[Rotation];
    const Point scaled = apply(turnBack, {point.x - transform[X], point.y - transform[Y]});
    return {scaled.x / transform[ScaleX], scaled.y / transform[ScaleY]};
}

/// Stretches the part along the axis on which its picture is longer, then turns it.
void Rig::aim(PartState& part, Point end, const PartState& target)
{
    const Point reach{target[X] - part[X], target[Y] - part[Y]};
    const double distance = std::hypot(reach.x, reach.y);
    const bool isUpright = std::abs(end.y) >= std::abs(end.x);
    // The other axis keeps its scale, and its share of the distance is taken off by Pythagoras.
    // With the end at 0,10 and the target 20 away, `along` is 20 and ScaleY becomes 2. For a
    // target nearer than `across`, max() keeps a negative number from the root and the stretch is
    // 0.
    const double across = isUpright ? end.x * part[ScaleX] : end.y * part[ScaleY];
    const double along = std::sqrt(std::max(distance * distance - across * across, 0.0));
    double& stretch = part[isUpright ? ScaleY : ScaleX];
    stretch = std::copysign(along / (isUpright ? end.y : end.x), stretch);
    // `stretch` refers into the part, so this angle already includes the new scale.
    const double ownAngle = std::atan2(end.y * part[ScaleY], end.x * part[ScaleX]);
    const double turn = (std::atan2(reach.y, reach.x) - ownAngle) / kRadiansPerDegree - part[Rotation];
    // Keeps the change within half a turn: from 350 towards 10 it adds 20 and gives 370, not a
    // jump back by 340.
    part[Rotation] += std::remainder(turn, 360);
}

} // namespace vb::bake
