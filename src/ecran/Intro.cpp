/*
 * Plays the opening film: the logo fades in, the storyboard's shots follow one another, the logo
 * returns, and the home screen fades in. `enter` schedules the whole sequence at once, with
 * durations that depend on the language, like the music. Each cut empties the cinematic group and
 * fills it again, so one picture or logo is there at a time.
 */
#include "ecran/Intro.h"

namespace vb {
namespace {

constexpr Size kDesign{1024, 576};
constexpr float kLogoOpeningScale = 2;
constexpr float kLogoReturnScale = 1.5F;
constexpr float kLogoReturnedScale = 1.4F;

} // namespace

Intro::Intro(Kit& kit) : MenuScene(kit, kDesign), m_language(kit.core.i18n.usedLangage())
{
    m_group.addRectangle(m_scalingInfo.screen(), kBlack);
    m_cinematicGroup = &m_group.addGroup();
    // Added after the cinematic group, so that the bands cover what the pictures show beyond the
    // frame.
    addBands();
}

// Every cut is timed from the start: timed from the one before, each would lose part of a frame to the music.
void Intro::enter()
{
    m_kit.audioManager.changePiste("music/introduction_" + m_language);
    // A running total: each step is scheduled at the sum of the durations before it.
    double time = storyboard::kLogoFadeIn.in(m_language);
    m_kit.platform.tweens.to(cutToLogo(kLogoOpeningScale), {.time = time, .xScale = 1, .yScale = 1, .alpha = 1});

    Timers& timers = m_kit.platform.timers;
    for (const storyboard::Shot& shot : storyboard::shots()) {
        // The timer keeps a reference to the shot, so the storyboard's list must outlive this
        // call.
        timers.after(*this, time, [this, &shot] { toEcran(shot); });
        time += shot.length(m_language);
    }
    timers.after(*this, time, [this] { toEcranEnd(); });
    for (const auto& timing : {storyboard::kLogoReturn, storyboard::kLogoSettling, storyboard::kLogoHold})
        time += timing.in(m_language);
    timers.after(*this, time, [this] { m_kit.transition.fadeTo(SceneId::IntroGame); });
}

void Intro::addBands()
{
    // A scaled height of 768.5 gives bands of (768 - 576) / 2 = 96, the lower one starting at
    // 672.5. At 576 they have no height.
    const Size band{m_scalingInfo.scaledWidth, (std::floor(m_scalingInfo.scaledHeight) - kDesign.height) / 2};
    for (const float top : {0.0F, m_scalingInfo.scaledHeight - band.height})
        m_group.addRectangle(Bounds::from({0, top}, band), kBlack);
}

void Intro::toEcran(const storyboard::Shot& shot)
{
    m_cinematicGroup->removeChildren();
    // Placed in a second step, because a flush-left framing needs the width of the loaded picture.
    Image& picture = m_cinematicGroup->addPictureAt(fmt::format("graphics/cinematic/ecran{}.jpg", shot.picture), {});
    picture.setPosition(placeOf(shot.from, picture.size().width));
    picture.setScale(shot.from.scale);

    const Vector2D end = placeOf(shot.to, picture.size().width);
    m_kit.platform.tweens.to(picture, {.time = shot.move.in(m_language),
                                       .delay = shot.wait.in(m_language),
                                       .x = end.x,
                                       .y = end.y,
                                       .xScale = shot.to.scale,
                                       .yScale = shot.to.scale,
                                       .rotation = shot.to.rotation,
                                       .easing = shot.easing});
}

void Intro::toEcranEnd()
{
    Group& logo = cutToLogo(kLogoReturnScale);
    const double returnMs = storyboard::kLogoReturn.in(m_language);
    Tweens& tweens = m_kit.platform.tweens;
    tweens.to(logo, {.time = returnMs, .xScale = kLogoReturnedScale, .yScale = kLogoReturnedScale, .alpha = 1});
    // Delayed by the length of the first tween, so that the two do not drive the scale together:
    // 1.5 to 1.4, then 1.4 to 1.
    tweens.to(logo, {.time = storyboard::kLogoSettling.in(m_language), .delay = returnMs, .xScale = 1, .yScale = 1});
}

Group& Intro::cutToLogo(float scale)
{
    m_cinematicGroup->removeChildren();
    Group& logo = m_cinematicGroup->addGroup(centre());
    m_kit.core.newLImageRect(logo, "graphics/cinematic/logo");
    logo.setScale(scale);
    // Starts invisible, so each caller has to raise the alpha. The reference holds until the next
    // cut removes the group.
    logo.alpha = 0;
    return logo;
}

Vector2D Intro::placeOf(const storyboard::Framing& framing, float pictureWidth) const
{
    // Puts the centre at half the picture's width: on a 1024 wide screen, 1400 / 1024 * 512 = 700,
    // so at scale 1 the left edge is at 0.
    const float x = framing.isFlushLeft ? pictureWidth / kDesign.width : framing.at.x;
    // Framings are multiples of the screen's centre, so 1 is the middle; the rise is in design
    // units, upwards.
    return {centre().x * x, centre().y * framing.at.y - framing.rise};
}

} // namespace vb
