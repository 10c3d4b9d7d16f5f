#pragma once

#include "internal_data/EffectRecord.h"
#include "play/machine/StatusMarks.h"

namespace vb {

class Attackable;

/// An effect that lasts, shown by marks that blink as its end nears. Blindness, weakness and the shield need nothing
/// more: whoever they concern asks the machine's slots.
class TimedEffect : public Owner {
public:
    TimedEffect(Attackable& target, EffectRecord record, std::vector<Mark> marks);

    const EffectRecord& record() const { return m_record; }

protected:
    virtual void onStart() {}
    virtual void onEnd() {}
    virtual double ticks() const;

    Attackable& m_target;

private:
    friend class EffectSlots;

    void start();
    void startFade();
    void effect_end();

    const EffectRecord m_record;
    const std::vector<Mark> m_marks;
};

} // namespace vb
