#pragma once

#include "bake/clip/Film.h"
#include "bake/expr/Easing.h"

#include <map>

namespace vb::bake {

class Rig;

/// Sparse keys on a clip's frames, and the eased way between them.
class Curve {
public:
    /// With a `period`, the last key leads on to the first.
    explicit Curve(std::optional<size_t> period) : m_period(period) {}

    void setKey(double frame, double value, Easing easing);
    double at(double frame) const;
    bool covers(double frame) const;

private:
    struct Key {
        double value;
        Easing easing; ///< Into this key.
    };

    std::optional<size_t> m_period;
    std::map<double, Key> m_keys;
};

/// The easing of that name, or the usual one for no name.
Easing readEasing(const std::string& name, const Statement& line);

/// A line of the form `KEYWORD PARTS.CHANNEL KEYS-or-FORMULA`.
class Track {
public:
    Track(const Statement& line, const Rig& rig, size_t length, bool loops);

    /// Whether the frame lies between the first key and the last. A formula covers every frame.
    bool covers(size_t frame) const { return !m_formula.empty() || m_curve.covers(frame + 1.0); }
    void set(Stance& stance, size_t frame) const { write(stance, frame, 0); }
    void add(Stance& stance, size_t frame) const { write(stance, frame, 1); }

private:
    void write(Stance& stance, size_t frame, double shareKept) const;
    double valueAt(size_t frame) const;

    const Statement& m_line;
    size_t m_length;
    Parts m_parts;
    Channels m_channels;
    Curve m_curve;
    std::string m_formula;
};

} // namespace vb::bake
