#pragma once

#include "bake/clip/Character.h"
#include "bake/clip/Film.h"

namespace vb::bake {

struct Sheet;

/// A character's parts and how they hang together. It turns motion relative to parents into what the layers show.
class Rig {
public:
    Rig(const Character& character, const Sheet& sheet);

    const Sheet& sheet() const { return m_sheet; }
    /// The motion that changes nothing.
    const Stance& rest() const { return m_rest; }

    /// The parts of a list such as "head,legs" or "*".
    Parts select(std::string_view names, const Place& wantedAt) const;
    /// Parts, orders and "-", spelt out.
    Layers layers(const Words& names, const Place& wantedAt, int depth = 0) const;

    /// The parts in the sprite's own space.
    Stance flatten(const Stance& motion) const;

private:
    struct Point {
        double x = 0;
        double y = 0;
    };

    struct Joint {
        PartState rest; ///< Relative to the parent.
        std::optional<size_t> parent;
        std::optional<size_t> target; ///< What it aims at.
        Point end;                    ///< Where the target is at rest, in the part's own picture.
    };

    Point readPart(size_t part, const Statement& line);
    void sortAfterItsLeaders(size_t part, size_t depth);
    void findEnds();
    size_t indexOf(const std::string& name, const Place& wantedAt) const;
    PartState place(size_t part, const PartState& motion, const Stance& placed) const;

    static Point apply(const PartState& transform, Point point);
    static Point unapply(const PartState& transform, Point point);
    static void aim(PartState& part, Point end, const PartState& target);

    const Character& m_character;
    const Sheet& m_sheet;
    Words m_names;
    std::vector<Joint> m_joints;
    Parts m_leadersFirst;
    Stance m_rest;
};

} // namespace vb::bake
