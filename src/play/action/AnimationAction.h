#pragma once

#include "play/machine/ActionMachine.h"

namespace vb {

/// Lasts for one pass of a clip, which then loops or gives way to `animAfter`.
class AnimationAction : public ActionOf<ActionMachine> {
public:
    AnimationAction(ActionMachine& machine, std::string_view anime, std::string_view animAfter = {})
        : ActionOf(machine), m_anime(anime), m_animAfter(animAfter)
    {
    }

private:
    void onBegin() override
    {
        m_machine.anim().play(*this, m_anime, {.next = m_animAfter, .after = [this] { complete(); }});
    }

    std::string m_anime;
    std::string m_animAfter;
};

} // namespace vb
