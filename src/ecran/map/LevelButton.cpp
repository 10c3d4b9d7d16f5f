/*
 * Shows a level as an icon or a padlock and plays the change from one to the other. The icon
 * exists from the start but stays hidden while the level is locked, and the padlock exists only
 * for a locked level. Unlocking runs from the padlock's animation to the icon's spin and ends by
 * marking the level unlocked and calling the listener.
 */
#include "ecran/map/LevelButton.h"

#include "interface/Kit.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr Vector2D kBadgePlace{-25, 30};

constexpr TextStyle kLabelStyle{.font = kKomikaTitle, .size = 38, .color = {79, 79, 79}, .rim = {3.5F, kWhite}};
constexpr Vector2D kLabelPlace{-62, -62};

constexpr float kSpinStartScale = 0.1F;
constexpr float kSpinStartRotation = -720;
constexpr float kSpinOvershoot = 1.1F;
constexpr double kSpinMs = 300;
constexpr double kSettleMs = 60;

std::string picture(std::string_view name)
{
    return fmt::format("graphics/level_select/{}.png", name);
}

// For a type named "foo", a result of 2 gives foo_passed2 and a result of 0 gives foo_actif.
std::string iconOf(const NodeState& state)
{
    const std::string_view type = nameOf(state.type);
    return picture(state.resultat > 0 ? fmt::format("{}_passed{}", type, state.resultat)
                                      : fmt::format("{}_actif", type));
}

} // namespace

LevelButton::LevelButton(Kit& kit, const NodeState& state) : Group(kit.platform.display), m_kit(kit), m_state(state)
{
    addPictureAt(picture("bg"), {});
    m_icone = &addPictureAt(iconOf(state), {});
    m_icone->isVisible = state.isUnlocked;
    if (state.resultat > 0)
        addPictureAt(picture(fmt::format("neurone{}", state.resultat)), kBadgePlace);
    if (!state.isUnlocked) {
        m_lock = add<Sprite>(kit.core.spriteManager, "fx_lock", "still");
        m_lock->stop();
    }
    updateData(state);
    addLabel();
}

void LevelButton::updateData(const NodeState& state)
{
    m_state.isUnlockable = state.isUnlockable;
    // Adds the badge at most once, however often the page is refreshed.
    if (state.isUnlockable && !m_synapse)
        m_synapse = addPictureAt(picture("need_synapse"), kBadgePlace);
}

void LevelButton::unlock(const Owner& owner, std::function<void()> onUnlocked)
{
    // Until the animation ends the state still says locked, so a tap in between would offer the
    // level again.
    m_kit.core.touchInteraction.deactivateButtonBehavior(*this);
    // Needs the badge that updateData adds, so only a level that is for sale may be unlocked.
    m_synapse->removeSelf();
    m_kit.audioManager.playSFX("sfx/lock_open");
    // The level becomes playable even if the owner has retired; only onUnlocked is skipped then.
    const auto becomePlayable = [this, listener = Registration(owner), onUnlocked = std::move(onUnlocked)] {
        m_state.isUnlocked = true;
        m_kit.core.touchInteraction.activateButtonBehavior(*this);
        if (listener.isLive())
            onUnlocked();
    };
    m_lock->play("unlock", {.onComplete = [this, becomePlayable] { showIcon(becomePlayable); }});
}

// Needs the padlock, so it is for locked levels only.
void LevelButton::hardLock()
{
    m_lock->play("locked", {.next = "still"});
    m_kit.audioManager.playSFX("sfx/lock_closed");
}

void LevelButton::addLabel()
{
    addText(fmt::format(" {}", m_state.id.number), kLabelStyle, kLabelPlace, ReferencePoint::TopLeft);
}

void LevelButton::showIcon(std::function<void()> onShown)
{
    m_lock->removeSelf();
    m_icone->isVisible = true;
    m_icone->setScale(kSpinStartScale);
    m_icone->rotation = kSpinStartRotation;
    m_kit.audioManager.playSFX("sfx/unlock_level");

    Tweens& tweens = m_kit.platform.tweens;
    // The icon makes two turns while growing from 0.1 to 1.1 in 300 ms. The second tween waits out
    // that time, settles it to 1 in 60 ms and then reports, 360 ms after the start.
    tweens.to(*m_icone, {.time = kSpinMs, .xScale = kSpinOvershoot, .yScale = kSpinOvershoot, .rotation = 0});
    tweens.to(*m_icone,
              {.time = kSettleMs, .delay = kSpinMs, .xScale = 1, .yScale = 1, .onComplete = std::move(onShown)});
}

} // namespace vb
