/*
 * Shows the credits as one tall column that the finger drags and that glides on after a flick. A
 * touch passes through `onTouch`, which moves the column by `follow` and releases it by `glide`.
 * The momentum links them: each move sets it, each tick wears it down, and the release turns it
 * into a distance.
 */
#include "ecran/Credits.h"

#include "ecran/CreditsColumn.h"

namespace vb {
namespace {

constexpr Size kDesign{1024, 768};
constexpr Vector2D kBackButtonPlace{59, 49};

constexpr float kMomentumPerUnitMoved = 2;
// A last move of 5 units gives a momentum of 10, hence a glide of 40 units if no tick comes
// between.
constexpr float kGlidePerMomentum = 4;
constexpr float kMomentumLostPerTick = 1;
constexpr double kGlideMs = 600;

} // namespace

Credits::Credits(Kit& kit) : MenuScene(kit, kDesign)
{
    m_group.addPictureAt("graphics/accueil/background.jpg", centre());
    // Keeps small white text readable over the cast: darkest behind the column.
    Image& veil = m_group.addPictureAt("graphics/credits/veil.png", centre());
    veil.setSize({veil.size().width, m_scalingInfo.scaledHeight});
    m_column = &m_group.add<CreditsColumn>(kit.core, m_scalingInfo);
    m_column->touch.bind(*this, [this](const TouchEvent& event) {
        onTouch(event);
        return true;
    });
    addBackButton();
    kit.audioManager.addAudioButton(m_group, m_scalingInfo);
    kit.core.events.onAndroidBack.bind(*this, [this] { onAndroidBack(); });
    kit.core.scheduler.add(*this, [this] { tick(); });
}

void Credits::enter()
{
    m_kit.core.run.androidKeyActive = true;
    m_kit.audioManager.changePiste("music/splashscreen");
}

void Credits::exit()
{
    // The constructor registered both. They are dropped here because a scene can outlive its exit.
    m_kit.core.scheduler.remove(*this);
    m_kit.core.events.onAndroidBack.unbind(*this);
}

void Credits::addBackButton()
{
    Image& button = m_group.addPictureAt("graphics/header_stuff/p1_btn_back.png",
                                         kBackButtonPlace + Vector2D{0, m_scalingInfo.gapY});
    m_kit.core.touchInteraction.addButtonBehavior(button, [this] { onAndroidBack(); });
}

void Credits::onAndroidBack()
{
    m_kit.core.run.androidKeyActive = false;
    load(SceneId::IntroGame);
}

void Credits::onTouch(const TouchEvent& event)
{
    // Converts to design units, in which the column's position and the drag are kept.
    const float touchY = event.position.y / m_scalingInfo.scaling;
    if (event.phase == TouchPhase::Began) {
        // Stops the glide before the column's position is saved, or the tween would go on moving
        // it under the finger.
        m_scrollTransition.cancel();
        m_drag = Drag{m_column->y, touchY, touchY};
        m_momentum = 0; // Or a tap meant to stop a glide would start it again.
        m_kit.platform.touches.setFocus(m_column);
    }
    if (!m_drag)
        return; // A finger that slid off a button.
    // The release uses the momentum of the last move, less what the ticks took since. Its own
    // position is not followed.
    if (event.phase == TouchPhase::Ended)
        glide();
    else
        follow(touchY);
    if (event.isOver())
        m_drag.reset();
}

void Credits::follow(float touchY)
{
    // Measured from the start of the touch, so rounding does not add up: a column at -100 touched
    // at 300 and dragged to 280 goes to -120.
    m_column->y = limited(m_drag->savedY + touchY - m_drag->startEventY);
    m_momentum = (touchY - std::exchange(m_drag->oldY, touchY)) * kMomentumPerUnitMoved;
}

void Credits::glide()
{
    m_kit.platform.log.print(fmt::format("MOMENTUM IS {}", m_momentum));
    const float target = limited(m_column->y + m_momentum * kGlidePerMomentum);
    m_scrollTransition =
        m_kit.platform.tweens.to(*m_column, {.time = kGlideMs, .y = target, .easing = Easing::OutQuad});
}

void Credits::tick()
{
    // Takes at most 1 towards zero and never crosses it: 2.5, 1.5, 0.5, 0. A finger held still
    // before release therefore loses its flick.
    m_momentum -= std::clamp(m_momentum, -kMomentumLostPerTick, kMomentumLostPerTick);
}

float Credits::limited(float columnY) const
{
    // At 0 the top of the column shows, at the lower bound its end: a length of 3000 on a height
    // of 768 allows -2232 to 0. The column must be at least as tall as the screen, as `std::clamp`
    // needs ordered bounds.
    return std::clamp(columnY, m_scalingInfo.scaledHeight - m_column->length(), 0.0F);
}

} // namespace vb
