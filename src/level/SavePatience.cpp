/*
 * Repeats an attempt on a timer while it answers Busy, then passes on the last outcome, which may
 * still be Busy.
 */
#include "level/SavePatience.h"

namespace vb {
namespace {

constexpr double kMsBetweenTries = 100;

} // namespace

// 5000 / 100 + 1 gives 51 tries: one at once and 50 repeats. An immediate answer calls `settled`
// before the constructor returns.
SavePatience::SavePatience(Timers& timers, std::function<SaveOutcome()> attempt,
                           std::function<void(SaveOutcome)> settled)
    : m_timers(timers), m_attempt(std::move(attempt)), m_settled(std::move(settled)),
      m_triesLeft(static_cast<int>(kPatienceMs / kMsBetweenTries) + 1)
{
    tryAgain();
}

void SavePatience::tryAgain()
{
    const SaveOutcome outcome = m_attempt();
    if (outcome == SaveOutcome::Busy && --m_triesLeft > 0)
        m_nextTry = m_timers.after(*this, kMsBetweenTries, [this] { tryAgain(); });
    else
        m_settled(outcome);
}

} // namespace vb
