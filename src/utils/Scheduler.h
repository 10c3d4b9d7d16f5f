#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <map>

namespace vb {

struct Events;

/// Called once a frame with the ticks that the frame accounts for, which need not be whole.
using FunctionList = EventDispatcher<float>;

/// The one clock of play. It turns frames into whole ticks; stopping it pauses everything that counts in them.
class Scheduler : private Owner {
public:
    using Call = std::function<void()>;

    static constexpr int frame_per_tick = kFramesPerSecond; ///< Ticks in a second.

    Scheduler(const Clock& clock, Events& events);

    FunctionList onFrame;

    void start();

    /// Takes effect from the next frame, and forgets nothing.
    void stop() { m_running = false; }

    /// Drops every registration and counts from 0 again, without starting or stopping.
    void reset();

    /// Stops, resets and starts: nothing of the screen before runs on.
    void restart();

    /// On every tick, in the order of registration; one added during a tick runs in that tick.
    Ticket add(const Owner& owner, Call call) { return m_tickList.bind(owner, std::move(call)); }
    void remove(const Owner& owner) { m_tickList.unbind(owner); }

    /// Once a frame, after its ticks.
    Ticket addToEnd(const Owner& owner, Call call) { return m_endList.bind(owner, std::move(call)); }
    void removeFromEnd(const Owner& owner) { m_endList.unbind(owner); }

    /// Of these, one runs on each tick, in turn.
    Ticket lazy(const Owner& owner, Call call);

    /// A tick runs one delayed call: when its tick is taken the call takes the next free one, and when its tick has
    /// already come it runs at once. Fractions round up.
    Ticket callLater(const Owner& owner, double ticks, Call call)
    {
        return callAt(owner, m_tick + ticks, std::move(call));
    }
    Ticket callAt(const Owner& owner, double target, Call call);
    void cancelCall(const Owner& owner);

    int tick() const { return m_tick; }
    bool running() const { return m_running; }

    /// Milliseconds that the last frame's ticks took.
    double perf() const { return m_perf; }

private:
    struct Booking : Registration {
        Booking(const Owner& owner, Call booked) : Registration(owner), call(std::move(booked)) {}
        Call call;
    };

    void enterFrame();
    void nextTick();
    void runLazyEntry();
    void runDelayedCall();

    const Clock& m_clock;
    EventDispatcher<> m_tickList;
    EventDispatcher<> m_endList;
    std::vector<std::shared_ptr<Booking>> m_lazyList;
    std::map<int, std::shared_ptr<Booking>> m_delayedCalls;
    std::size_t m_lazyP = 0;
    int m_tick = 0;
    double m_rendu = 0; ///< Ticks owed since the last reset.
    double m_time = 0;
    double m_perf = 1;
    bool m_running = false;
};

} // namespace vb
