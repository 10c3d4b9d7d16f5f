#pragma once

#include <cstddef>
#include <memory>

namespace vb {

/// Tells whether an Owner is still alive, without keeping it so.
using Lifeline = std::weak_ptr<const void>;

/// Something that others may refer to and that callbacks may belong to, so that nothing ever calls a dead object.
/// Derive from it, or keep one as a member to give a set of registrations a shorter life than your own.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lifeline lifeline() const { return m_life; }
    bool isRetired() const { return !m_life; }

    /// Dies ahead of its destruction: its handles turn empty, its registrations end and new ones never fire.
    void retire() { m_life.reset(); }

    /// Ends every handle and registration made so far, and lives on.
    void renew() { m_life = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

/// A reference to an Owner that turns empty when the Owner dies.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : m_object(&object), m_lifeline(object.lifeline()) {}
    Handle(T* object) : m_object(object), m_lifeline(object ? object->lifeline() : Lifeline{}) {}

    T* get() const { return m_lifeline.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& handle, const T* object) { return handle.get() == object; }
    friend bool operator==(const Handle& handle, std::nullptr_t) { return !handle; }

private:
    T* m_object = nullptr;
    Lifeline m_lifeline;
};

/// What a dispatcher keeps of a callback's standing: it is live until it is cancelled or its owner dies.
class Registration {
public:
    explicit Registration(const Owner& owner) : m_owner(owner.lifeline()) {}

    bool isLive() const { return !m_owner.expired(); }
    bool belongsTo(const Owner& owner) const { return isLive() && m_owner.lock() == owner.lifeline().lock(); }
    void cancel() { m_owner.reset(); }

private:
    Lifeline m_owner;
};

/// Lets whoever made a registration cancel it early. Dropping a ticket cancels nothing.
class Ticket {
public:
    Ticket() = default;
    explicit Ticket(std::weak_ptr<Registration> registration) : m_registration(std::move(registration)) {}

    bool isPending() const
    {
        const auto registration = m_registration.lock();
        return registration && registration->isLive();
    }

    void cancel()
    {
        if (const auto registration = m_registration.lock())
            registration->cancel();
    }

private:
    std::weak_ptr<Registration> m_registration;
};

} // namespace vb
