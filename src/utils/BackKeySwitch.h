#pragma once

#include "platform/Lifetime.h"

#include <vector>

namespace vb {

/// Whether the back key raises `onAndroidBack`. Screens turn it on and off as they please, but while a popup holds
/// it, it stays off whatever a screen asks meanwhile: a scene that is entered under a popup, or a second popup that
/// closes over the first, must not let the key reach what lies beneath.
class BackKeySwitch {
public:
    BackKeySwitch& operator=(bool active)
    {
        m_active = active;
        return *this;
    }

    explicit operator bool() const;

    /// Keeps the key off until `release`, or until the holder dies.
    void hold(const Owner& holder);
    void release(const Owner& holder);

private:
    bool m_active = true;
    std::vector<Lifeline> m_holders;
};

} // namespace vb
