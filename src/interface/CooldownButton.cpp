/*
 * Makes one animation both the display and the state of a button's rest: `isCooling` asks only
 * whether the sweep is visible. `startCooldown` turns touch off and plays the sweep, whose end
 * calls `noCooldown`, which hides it and turns touch on again. A subclass that uses the protected
 * constructor gets no taps until it calls `listen`.
 */
#include "interface/CooldownButton.h"

#include "interface/Kit.h"
#include "interface/Pictures.h"
#include "utils/FigureAnchors.h"

namespace vb {
namespace {

constexpr float kSweepAlpha = 0.7F;

Sprite& addSweep(Group& button, SpriteManager& sprites, std::string_view shape)
{
    Group& window = button.addGroup();
    window.setMask(fmt::format("{}{}_mask.png", sharedsDir, shape));
    Sprite& sweep = window.add<Sprite>(sprites, "fx_cooldown", "cooldown");
    sweep.alpha = kSweepAlpha;
    return sweep;
}

} // namespace

CooldownButton::CooldownButton(Kit& kit, AbilityId skill) : CooldownButton(kit, "skill_def")
{
    changeSkill(skill);
    listen();
}

CooldownButton::CooldownButton(Kit& kit, std::string_view shape)
    : Group(kit.platform.display), m_kit(kit), m_background(addGroup()),
      m_circleAnim(addSweep(*this, kit.core.spriteManager, shape))
{
    addPictureInPlace(*this, fmt::format("{}{}_shadow.png", sharedsDir, shape)).toBack();
    noCooldown();
}

void CooldownButton::listen()
{
    m_kit.core.touchInteraction.addButtonBehavior(*this, [this] {
        // Read at each tap, so the owner can set or replace the handler after construction.
        if (onClickFunction)
            onClickFunction();
    });
}

void CooldownButton::changeSkill(AbilityId skill)
{
    m_background.removeChildren();
    m_background.addPictureAt(skillIcon(skill), {});
}

void CooldownButton::startCooldown(double duration, double remaining)
{
    if (duration <= 0 || remaining <= 0)
        return noCooldown();
    deactivateTouch();
    const int frames = m_circleAnim.last();
    // With 40 frames, a duration of 200 and 50 remaining, 10 frames are left: the sweep starts at
    // frame 30 and advances 0.2 frames a tick.
    const int framesLeft = static_cast<int>(std::lround(frames * remaining / duration));
    m_circleAnim.isVisible = true;
    m_circleAnim.play("cooldown", {.onComplete = [this] { noCooldown(); },
                                   .speed = frames / duration,
                                   .frame = std::max(1, frames - framesLeft)});
}

void CooldownButton::noCooldown()
{
    m_circleAnim.stop();
    // Hidden before touch returns, because `activateTouch` does nothing while `isCooling` holds.
    m_circleAnim.isVisible = false;
    activateTouch();
}

bool CooldownButton::isCooling() const
{
    return m_circleAnim.isVisible;
}

void CooldownButton::activateTouch()
{
    if (!isCooling())
        m_kit.core.touchInteraction.activateButtonBehavior(*this);
}

void CooldownButton::deactivateTouch()
{
    m_kit.core.touchInteraction.deactivateButtonBehavior(*this);
}

} // namespace vb
