#pragma once

#include "internal_data/AbilityId.h"
#include "platform/display/Group.h"

namespace vb {

class Sprite;
struct Kit;

/// A button of the HUD that has to rest after use, and shows by a sweep how long it still has to.
class CooldownButton : public Group {
public:
    /// The defence button.
    CooldownButton(Kit& kit, AbilityId skill);

    std::function<void()> onClickFunction;

    void changeSkill(AbilityId skill);

    /// Both in ticks. A sweep under way starts again.
    void startCooldown(double duration) { startCooldown(duration, duration); }
    void startCooldown(double duration, double remaining);
    void noCooldown();
    bool isCooling() const;

    /// Neither has any effect during a sweep, at whose end the button always fires again.
    void activateTouch();
    void deactivateTouch();

protected:
    /// Without an icon, and deaf until `listen`. `shape` starts the names of the shadow and the mask.
    CooldownButton(Kit& kit, std::string_view shape);

    void listen();
    Group& background() { return m_background; }

private:
    Kit& m_kit;
    Group& m_background;
    Sprite& m_circleAnim;
};

} // namespace vb
