#pragma once

#include "internal_data/InternalBd.h"
#include "platform/Lifetime.h"
#include "platform/Timers.h"

namespace vb {

/// Another program may hold the save for a moment (a backup, a copy). This makes an attempt on the save again on later
/// frames, never holding one up, until the file answers or has been held for kPatienceMs; then `settled` hears how it
/// went. The first attempt is made at once.
class SavePatience : public Owner {
public:
    static constexpr double kPatienceMs = 5000;

    SavePatience(Timers& timers, std::function<SaveOutcome()> attempt, std::function<void(SaveOutcome)> settled);

private:
    void tryAgain();

    Timers& m_timers;
    std::function<SaveOutcome()> m_attempt;
    std::function<void(SaveOutcome)> m_settled;
    int m_triesLeft;
    Ticket m_nextTry;
};

} // namespace vb
