#pragma once

#include "play/action/Action.h"
#include "play/machine/Machine.h"

#include <algorithm>

namespace vb {

/// A machine that does one thing at a time: the top of its queue of actions, or idling when that runs empty.
class ActionMachine : public Machine {
public:
    ActionMachine(Playfield& field, const FactoryEntry& kind, Vector2D at);

    /// Play units a second, before any effect.
    double spd_value = 0;

    /// Tells its sounds from those of others of its kind.
    std::optional<int> soundId;

    /// It makes no sound of its own as it walks.
    bool noSound = false;

    /// Drops the waiting actions of that priority or less, and runs after those that remain. So actions added with
    /// falling priorities run in the order given. T is made from this machine and the arguments.
    template <class T, class... Args>
    void addAction(int priority, Args&&... args)
    {
        enqueue(make<T>(std::forward<Args>(args)...), priority);
    }

    /// Runs at once, over whatever is running, which resumes afterwards.
    template <class T, class... Args>
    Handle<Action> interrupt(int priority, Args&&... args)
    {
        return putOnTop(make<T>(std::forward<Args>(args)...), priority);
    }

    /// Drops the waiting actions up to that priority, and idles after those that remain.
    void cleanActionStack(int limit = Priority::kAll);

    /// Ends the current action normally, and goes on to the next.
    void actionComplete();

    /// Ends that action wherever it is in the queue, and no other.
    void dismiss(Action& dismissed);

    Action* action() { return m_actions.empty() ? nullptr : m_actions.back().get(); }
    const Action* action() const { return m_actions.empty() ? nullptr : m_actions.back().get(); }
    std::size_t nbActions() const { return m_actions.size(); }

    template <class T>
    bool isDoing() const
    {
        return dynamic_cast<const T*>(action()) != nullptr;
    }

    /// Whether it is doing that, or will go back to it once what runs over it is done.
    template <class T>
    bool isBoundTo() const
    {
        return std::ranges::any_of(m_actions, [](const auto& each) { return dynamic_cast<const T*>(each.get()); });
    }

    virtual void pause();
    virtual void resume();

    /// Only the living idle, and only they take hits.
    bool isAlive() const { return m_isAlive; }
    void setAlive(bool alive) { m_isAlive = alive; }

    virtual double spd() const { return spd_value; }
    virtual double clipSpeed() const { return kind().animSpeed; }
    /// Ticks until a clip that it starts now has moved on that many frames, so that what waits for a frame keeps to
    /// it when the machine is slowed.
    double ticksFor(int frames) const
    {
        const double speed = clipSpeed();
        return speed > 0 ? frames / speed : frames;
    }

    /// Plays at the machine's present pace. The options' callbacks end with `owner`.
    void playAnim(const Owner& owner, std::string_view clip, PlayOptions options);
    void playAnim(std::string_view clip) { playAnim(*this, clip, {}); }

    void startWalking();
    /// A walk that was held still goes on from where it stands, and its sound joins in as the next stride begins, so
    /// that its steps still fall on the feet.
    void walkOn();
    void stopWalkSound();
    void standStill();

    /// Moves one tick's worth towards the point, and tells whether it has arrived.
    bool stepTowards(Vector2D point, double boost = 1);

    /// Called when it has nothing to do; a fighter looks for an opponent.
    virtual void determineNewTarget() {}

protected:
    void desactive() override;

    /// Once a tick, whatever the machine is doing.
    virtual void tick() {}

    std::string walkSound() const;

private:
    void startWalkSound();

    template <class T, class... Args>
    std::unique_ptr<Action> make(Args&&... args)
    {
        return std::make_unique<T>(dynamic_cast<typename T::Performer&>(*this), std::forward<Args>(args)...);
    }

    void enqueue(std::unique_ptr<Action> added, int priority);
    Handle<Action> putOnTop(std::unique_ptr<Action> added, int priority);
    void actionCleaner(int limit);
    void end(Action& ended, bool forced);

    std::vector<std::unique_ptr<Action>> m_actions; ///< The last one runs.
    bool m_isAlive = false;
};

} // namespace vb
