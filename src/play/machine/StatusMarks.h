#pragma once

#include "play/machine/Blinker.h"
#include "play/machine/NudgedGroup.h"

#include <map>
#include <optional>

namespace vb {

class Machine;

/// "OL" marks lie over the figure and "UL" marks under it.
enum class Mark {
    BadFly,
    BadOL,
    BadUL,
    BlindOL,
    BlindUL,
    Confuse,
    Healing,
    Loselife,
    ShieldOL,
    ShieldUL,
    SlowOL,
    SlowUL,
    StunOL,
    StunUL,
    Weaken,
};

/// The little animations that show what ails or protects a machine, fitted to its figure. Those that crown its head
/// stand in a group of their own, which the life bar's layout may nudge with the bar.
class StatusMarks {
public:
    explicit StatusMarks(Machine& machine);

    /// A mark that already shows is left as it is.
    void addEffectFX(Mark mark);
    void removeEffectFX(Mark mark);
    bool shows(Mark mark) const { return m_shown.contains(mark); }

    /// Until it is removed.
    void blink(Mark mark);

    void setFacing(float direction);
    void tick();

    /// Over its head, about the point where the life bar stands.
    NudgedGroup& crown() { return m_crown; }
    const NudgedGroup& crown() const { return m_crown; }

    /// What the marks over its head have covered in every pose they took since the first of them showed, in the units
    /// of the crown: nothing when none shows. A box that does not wobble with the clips, to lay things out by.
    Bounds crownReach();

    /// What the marks drawn on the figure, over and under it, have covered since the last change of marks, in the
    /// units of the machine's layers and before any nudge: nothing when none shows.
    Bounds bodyReach();

    /// Moves the marks drawn on the figure that far, over and under alike.
    void nudgeBody(Vector2D offset);

    /// Those drawn over the figure, the crown's among them.
    std::vector<const DisplayObject*> over() const;

private:
    struct Shown {
        DisplayObject* sprite;
        std::optional<Blinker> blinker;
    };

    Machine& m_machine;
    NudgedGroup& m_over;
    NudgedGroup& m_under;
    NudgedGroup& m_crown;
    Bounds m_crownReach;
    Bounds m_bodyReach;
    std::map<Mark, Shown> m_shown;
};

} // namespace vb
