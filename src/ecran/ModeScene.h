#pragma once

#include "interface/Kit.h"
#include "level/LevelDescription.h"

namespace vb {

/// The scene in which one level of a mode is played. It draws nothing itself: the level builds its layers in it.
template <class ModeLevel>
class ModeScene : public Scene {
public:
    using Description = typename ModeLevel::Description;

    ModeScene(Kit& kit, LevelId id) : ModeScene(kit, id, Description::read(LevelDescription::load(kit, id), kit)) {}

    ModeScene(Kit& kit, LevelId id, Description description)
        : Scene(kit.platform.display), m_kit(kit), m_level(kit, *this, id, std::move(description))
    {
    }

    ModeLevel& level() { return m_level; }
    const ModeLevel& level() const { return m_level; }

    void enter() override
    {
        m_kit.core.run.androidKeyActive = true;
        m_kit.platform.backend.setIdleTimer(false);
        m_level.afterTrans();
    }

private:
    Kit& m_kit;
    ModeLevel m_level;
};

} // namespace vb
