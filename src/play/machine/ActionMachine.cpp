/*
 * Runs a machine's actions from one vector, whose back is the running action and whose front is
 * the last in line. enqueue adds at the front, putOnTop at the back, and every removal goes
 * through end. When the running action completes, the next one begins, or a living machine idles.
 */
#include "play/machine/ActionMachine.h"

#include "play/Playfield.h"
#include "play/action/IdleAction.h"

namespace vb {

ActionMachine::ActionMachine(Playfield& field, const FactoryEntry& kind, Vector2D at) : Machine(field, kind, at)
{
    scheduler().add(*this, [this] { tick(); });
}

void ActionMachine::cleanActionStack(int limit)
{
    actionCleaner(limit);
    addAction<IdleAction>(Priority::kIdle);
}

void ActionMachine::actionComplete()
{
    if (m_actions.empty())
        return;
    end(*action(), false);
    if (!m_actions.empty())
        action()->begin();
    else if (m_isAlive)
        addAction<IdleAction>(Priority::kIdle);
}

void ActionMachine::dismiss(Action& dismissed)
{
    if (&dismissed == action())
        actionComplete();
    else
        end(dismissed, true);
}

void ActionMachine::pause()
{
    if (Action* current = action())
        current->pause();
}

void ActionMachine::resume()
{
    // begin both starts and resumes, so an action must bear being begun again after a pause.
    if (Action* current = action())
        current->begin();
}

void ActionMachine::playAnim(const Owner& owner, std::string_view clip, PlayOptions options)
{
    options.speed = clipSpeed();
    anim().play(owner, clip, std::move(options));
}

void ActionMachine::startWalking()
{
    playAnim(animList().walk);
    startWalkSound();
}

void ActionMachine::walkOn()
{
    playAnim(*this, animList().walk, {.after = [this] { startWalkSound(); }, .frame = anim().frame()});
}

void ActionMachine::startWalkSound()
{
    if (!noSound)
        field().audio.playSFX(walkSound(), {.loops = Mixer::kForever, .soundId = soundId});
}

void ActionMachine::stopWalkSound()
{
    field().audio.stopSFX(walkSound(), soundId);
}

void ActionMachine::standStill()
{
    playAnim(animList().idle);
    stopWalkSound();
}

bool ActionMachine::stepTowards(Vector2D point, double boost)
{
    const auto step = static_cast<float>(spd() * boost / Scheduler::frame_per_tick);
    const Vector2D way = point - position();
    const float distance = way.length();
    // The zero test matters for a machine with no speed that already stands on the point: it would
    // otherwise divide 0 by 0.
    const bool arrives = distance < step || distance == 0;
    setPosition(arrives ? point : position() + way * (step / distance));
    return arrives;
}

void ActionMachine::desactive()
{
    actionCleaner(Priority::kAll);
    Machine::desactive();
}

std::string ActionMachine::walkSound() const
{
    return fmt::format("sfx/{}_walk", name());
}

void ActionMachine::enqueue(std::unique_ptr<Action> added, int priority)
{
    added->m_priority = priority;
    // Added with priorities 3, 2 and 1, actions stand as 1, 2, 3 and run from the back; another 2
    // would then drop the 1 and the old 2.
    actionCleaner(priority);
    m_actions.insert(m_actions.begin(), std::move(added));
    if (m_actions.size() == 1)
        action()->begin();
}

Handle<Action> ActionMachine::putOnTop(std::unique_ptr<Action> added, int priority)
{
    added->m_priority = priority;
    // Qualified, so that no override of pause runs: only the current action is halted.
    ActionMachine::pause();
    Handle<Action> top = *m_actions.emplace_back(std::move(added));
    top->begin();
    return top;
}

void ActionMachine::actionCleaner(int limit)
{
    // Stops at the first action above the limit, so a lower one nearer the back stays, such as an
    // interruption on top of it.
    while (!m_actions.empty() && m_actions.front()->priority() <= limit)
        end(*m_actions.front(), true);
}

// The action is out of the queue before it hears of its end, at which it may queue others.
void ActionMachine::end(Action& ended, bool forced)
{
    const auto place = std::ranges::find(m_actions, &ended, &std::unique_ptr<Action>::get);
    // bury takes the action over, so that it still exists for terminate once its slot is erased.
    // The action must be in the queue.
    field().machines.bury(std::move(*place));
    m_actions.erase(place);
    ended.terminate(forced);
}

} // namespace vb
