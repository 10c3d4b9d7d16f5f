#pragma once

#include "play/machine/VaskBimble.h"

namespace vb {

/// A creature's defence: its effect comes between the two clips, and then the creature goes back to its target.
class DefenseAction : public ActionOf<VaskBimble> {
public:
    using ActionOf::ActionOf;

private:
    void onBegin() override;
    void onResume() override;
    void onTerminate() override;
    void onForcedTerminate() override;

    void takeEffect();
    void speakGibberish();
    void setUntouchable(bool on);
    AbilityId defence() const { return m_machine.data().currentDef; }
    std::string sound() const { return "sfx/" + defence().key(); }

    Handle<Personnage> m_target;
    bool m_defActive = false;
    bool m_isUntouchable = false;
};

} // namespace vb
