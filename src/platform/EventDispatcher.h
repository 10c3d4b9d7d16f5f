#pragma once

#include "platform/Lifetime.h"

#include <functional>
#include <vector>

namespace vb {

/// One event and its listeners, called in the order in which they were bound.
/// A listener may bind, unbind, trigger again, or destroy its owner or the dispatcher itself.
template <class... Args>
class EventDispatcher {
public:
    using Listener = std::function<void(Args...)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() { clean(); }

    Ticket bind(const Owner& owner, Listener listener)
    {
        if (!m_state)
            m_state = std::make_shared<State>();
        if (m_state->entries.size() == m_state->entries.capacity())
            m_state->sweep();
        return Ticket(m_state->entries.emplace_back(std::make_shared<Entry>(owner, std::move(listener))));
    }

    void unbind(const Owner& owner)
    {
        cancelIf([&](const Entry& entry) { return entry.belongsTo(owner); });
    }

    void clean()
    {
        cancelIf([](const Entry&) { return true; });
    }

    bool wasEverBound() const { return m_state != nullptr; }

    /// Listeners bound meanwhile wait for the next trigger.
    void trigger(Args... args) { dispatch(false, args...); }

    /// Listeners bound meanwhile run at the end of this same pass.
    void triggerIncludingNew(Args... args) { dispatch(true, args...); }

private:
    struct Entry : Registration {
        Entry(const Owner& owner, Listener call) : Registration(owner), listener(std::move(call)) {}
        Listener listener;
    };

    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int passesUnderWay = 0;

        void sweep()
        {
            if (passesUnderWay == 0)
                std::erase_if(entries, [](const auto& entry) { return !entry->isLive(); });
        }
    };

    /// Keeps the entries where they are while they are being walked.
    struct Pass {
        explicit Pass(std::shared_ptr<State> walked) : state(std::move(walked)) { ++state->passesUnderWay; }
        ~Pass()
        {
            --state->passesUnderWay;
            state->sweep();
        }
        std::shared_ptr<State> state;
    };

    void dispatch(bool includingNew, Args&... args)
    {
        if (!m_state)
            return;
        const Pass pass(m_state);
        const auto& entries = pass.state->entries;
        const std::size_t atStart = entries.size();
        for (std::size_t i = 0; i < (includingNew ? entries.size() : atStart); ++i)
            if (Entry& entry = *entries[i]; entry.isLive())
                entry.listener(args...);
    }

    void cancelIf(auto&& condition)
    {
        if (!m_state)
            return;
        for (const auto& entry : m_state->entries)
            if (condition(*entry))
                entry->cancel();
    }

    std::shared_ptr<State> m_state;
};

} // namespace vb
