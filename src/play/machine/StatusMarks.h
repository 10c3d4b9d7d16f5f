#pragma once

#include "play/machine/Blinker.h"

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

/// The little animations that show what ails or protects a machine, fitted to its figure.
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

private:
    struct Shown {
        DisplayObject* sprite;
        std::optional<Blinker> blinker;
    };

    Machine& m_machine;
    Group& m_over;
    Group& m_under;
    std::map<Mark, Shown> m_shown;
};

} // namespace vb
