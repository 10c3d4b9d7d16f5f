/*
 * Shows a gain of experience or mastery by sliding a band along a trough. `m_totalPercent` holds
 * the gain in levels: while it is 1 or more, a run goes to the end, plays a burst, takes 1 off and
 * starts over; the last run stops part of the way and leaves a mark. Each stage starts the next
 * from its completion callback, from `enter` through `run` and `slide` to `levelUp` or `stop`, and
 * at last `hide`.
 */
#include "interface/ProgressBar.h"

#include "interface/Kit.h"
#include "interface/Pictures.h"
#include "utils/FigureAnchors.h"
#include "utils/GameFonts.h"

#include <utility>

namespace vb {
namespace {

constexpr Color kBlue{46, 182, 214};
constexpr Color kGold{255, 205, 0};
constexpr float kMasteryScale = 0.8F;

constexpr float kTroughAlpha = 0.1F;

constexpr float kSliderStep = 3;

constexpr TextStyle kLevelStyle{kAcmeVB, 26, kWhite};
constexpr Vector2D kLevelPlace{-55, 0};
constexpr float kShrunkLevelScale = 0.8F;
constexpr Placed kStar{"progressBar_star.png", {-54, 0}};
constexpr TextStyle kMasteredStyle{kAcmeVB, 20, kGold};
constexpr Vector2D kMasteredPlace{10, 0};

constexpr float kSkillScale = 1.25F;
constexpr Vector2D kSkillPlace{-15, -44};
constexpr float kSunkenSkillY = 40;
constexpr Vector2D kSkillMaskPlace{0, -15};
constexpr Vector2D kBurstPlace{-1, -3};

// The bar hops in and out: a long move of kTravel, and a short one of kBounce the other way.
constexpr float kTravel = 30;
constexpr double kTravelMs = 220;
constexpr float kBounce = 8;
constexpr double kBounceMs = 80;
constexpr int kTicksAfterStop = 10;
constexpr int kTicksAtMax = 15;
constexpr double kNotWorthDrawing = 0.1;

constexpr const char* kProgressSound = "sfx/pbar_progress";

std::string_view nameOf(ProgressBar::Type type)
{
    return type == ProgressBar::Type::Xp ? "xp" : "mastery";
}

std::string troughPath()
{
    return fmt::format("{}progressBar_maskbig.png", sharedsDir);
}

std::string sliderName(ProgressBar::Type type)
{
    return fmt::format("progressBar_slider_{}.png", nameOf(type));
}

/// The icon rises from behind the plate, in a window that hides it below.
Group& addSkill(Group& parent, std::optional<AbilityId> skill)
{
    Group& window = parent.addGroup();
    Group& icon = window.addGroup(kSkillPlace);
    // Without a skill the group stays empty, but it still exists for `enter` to move.
    if (skill) {
        window.setMask(fmt::format("{}progressBar_skillMask.png", sharedsDir), kSkillMaskPlace);
        icon.addPictureAt(skillIcon(*skill), {}, kSkillScale);
    }
    return icon;
}

Group& addTrough(Group& parent, ProgressBar::Type type)
{
    addPictureInPlace(parent, fmt::format("{}progressBar_bg_{}.png", sharedsDir, nameOf(type)));
    Group& trough = parent.addGroup();
    trough.setMask(troughPath());
    trough.addRectangle(trough.maskArea(), kWhite, kTroughAlpha);
    return trough;
}

Sprite& addIdleEffect(Group& parent, SpriteManager& sprites, std::string character, std::string_view clip)
{
    Sprite& effect = parent.add<Sprite>(sprites, std::move(character), clip);
    effect.stop();
    effect.isVisible = false;
    return effect;
}

// The effect is visible only while it plays; at its end it hides and hands control to `then`.
void playOnce(Sprite& effect, std::function<void()> then)
{
    effect.isVisible = true;
    effect.play(effect.anim(), {.onComplete = [&effect, then = std::move(then)] {
                    effect.isVisible = false;
                    then();
                }});
}

} // namespace

// `measureTravel` reads `m_kit`, `m_type` and `m_bar`, so these members have to be declared before
// `m_travel`.
ProgressBar::ProgressBar(Kit& kit, Type type, std::optional<AbilityId> skill)
    : Group(kit.platform.display), m_kit(kit), m_type(type), m_soundId(kit.audioManager.ownSoundId()),
      m_innerContainer(addGroup()), m_skill(addSkill(m_innerContainer, skill)),
      m_bar(addTrough(m_innerContainer, type)),
      m_fill(m_bar.addRectangle(m_bar.maskArea(), type == Type::Xp ? kBlue : kGold)),
      m_slider(addSharedImage(m_bar, {sliderName(type)})), m_travel(measureTravel()),
      m_txtLevel(m_innerContainer.addText("0", kLevelStyle, kLevelPlace)), m_masteredLabel(m_innerContainer.addGroup()),
      m_burst(addIdleEffect(m_innerContainer, kit.core.spriteManager, "fx_pbarLevelUp", nameOf(type))),
      m_stopMark(addIdleEffect(m_innerContainer, kit.core.spriteManager, "fx_pbarStop", "stop"))
{
    addSharedImage(m_masteredLabel, kStar);
    m_masteredLabel.addText(kit.core.i18n.getString("progressBar_mastered"), kMasteredStyle, kMasteredPlace);
    m_slider.x = m_travel.sliderRestX;
    m_burst.setPosition(kBurstPlace);
    // Transparent until `show`, `showMax` or `showAtOnce` brings it in.
    m_innerContainer.alpha = 0;
    if (type == Type::Mastery)
        m_innerContainer.setScale(kMasteryScale);
    setInitialPercentage(0);
    writeLevel();
}

// Takes the distances from anchors in the pictures. With a mask 200 wide, trough anchors empty at
// -90, full at 90 and rest at -110, and the slider's edge at 100, the fill and the slider are both
// empty at x -190, the slider rests at -210 and a level is 180 wide.
ProgressBar::Travel ProgressBar::measureTravel() const
{
    Textures& textures = m_kit.platform.display.textures;
    const FigureAnchors trough = readPictureAnchors(textures, troughPath());
    const float edge =
        readPictureAnchors(textures, fmt::format("{}{}", sharedsDir, sliderName(m_type))).point(anchor::edge).x;
    const float empty = trough.point(anchor::empty).x;
    // The fill spans the mask, and its right edge is what shows.
    return {.emptyFillX = empty - m_bar.maskArea().size().width / 2,
            .emptySliderX = empty - edge,
            .sliderRestX = trough.point(anchor::rest).x - edge,
            .levelWidth = trough.point(anchor::full).x - empty};
}

// With a machine set, the bar reports each level and its own departure. Without one `hide` does
// nothing, so the bar stays where it is.
void ProgressBar::setMachine(const Owner& owner, Machine machine)
{
    m_hasMachine = true;
    m_levelGained.bind(owner, std::move(machine.levelUp));
    m_left.bind(owner, std::move(machine.actionComplete));
}

void ProgressBar::setInitialLevel(int level)
{
    m_currentLevel = level;
    writeLevel();
}

void ProgressBar::setInitialPercentage(double fraction)
{
    // The fill is moved, not resized, and the trough's mask cuts off what sticks out. In the
    // example of `measureTravel`, 0.5 puts it at x -100 and its right edge at 0, halfway between
    // the two anchors.
    m_fill.x = m_travel.emptyFillX + m_travel.levelWidth * static_cast<float>(fraction);
}

void ProgressBar::shrinkLevelText()
{
    m_txtLevel.setScale(kShrunkLevelScale);
}

void ProgressBar::show()
{
    // The slider sets off as soon as the bar rests, while the icon is still rising.
    enter([this] { startProgress(); }, {});
}

void ProgressBar::showAtOnce()
{
    m_innerContainer.alpha = 1;
}

void ProgressBar::showMax()
{
    // Nothing slides here, so the wait before leaving is counted from the moment the icon is in
    // place.
    enter([] {}, [this] { hideAfter(kTicksAtMax); });
}

void ProgressBar::startProgress()
{
    // The flag is raised before mastery is tested, so only the first call can start a run, even if
    // a mastered bar made that call.
    if (!std::exchange(m_hasStarted, true) && !isMastered())
        run();
}

bool ProgressBar::isMastered() const
{
    return m_type == Type::Mastery && m_currentLevel >= kMasteredLevel;
}

void ProgressBar::writeLevel()
{
    m_txtLevel.setText(std::to_string(m_currentLevel));
    // A mastered bar shows its star and label in place of both the number and the trough.
    m_txtLevel.isVisible = m_bar.isVisible = !isMastered();
    m_masteredLabel.isVisible = isMastered();
}

// All the tweens are queued at once and spaced by their delays: the bar overshoots to -8 at 220 ms
// and settles on 0 at 300 ms, where `atRest` fires; the icon then rises until 520 ms, where
// `iconInPlace` fires.
void ProgressBar::enter(std::function<void()> atRest, std::function<void()> iconInPlace)
{
    Tweens& tweens = m_kit.platform.tweens;
    m_innerContainer.y = kTravel;
    m_skill.y = kSunkenSkillY;
    tweens.to(m_innerContainer, {.time = kTravelMs, .y = -kBounce, .alpha = 1});
    tweens.to(m_innerContainer, {.time = kBounceMs, .delay = kTravelMs, .y = 0, .onComplete = std::move(atRest)});
    tweens.to(
        m_skill,
        {.time = kTravelMs, .delay = kTravelMs + kBounceMs, .y = kSkillPlace.y, .onComplete = std::move(iconInPlace)});
}

void ProgressBar::run()
{
    // Loops until `endRun` stops it. The id belongs to this bar alone, so another bar's loop is
    // not stopped with it.
    m_kit.audioManager.playSFX(kProgressSound, {.loops = Mixer::kForever, .soundId = m_soundId});
    m_sliding = m_kit.core.scheduler.add(*this, [this] { slide(); });
}

void ProgressBar::slide()
{
    const bool gainsLevel = m_totalPercent >= 1;
    const float stopX =
        gainsLevel ? 0 : m_travel.emptySliderX + m_travel.levelWidth * static_cast<float>(m_totalPercent);
    // The last step is cut short to land on the stop: from -51 with a stop at -50 the slider goes
    // to -50, not -48.
    m_slider.x = std::min(m_slider.x + kSliderStep, stopX);
    if (m_slider.x < stopX)
        return;
    if (gainsLevel)
        levelUp();
    else
        stop();
}

void ProgressBar::endRun(const std::string& sound)
{
    m_sliding.cancel();
    m_kit.audioManager.stopSFX(kProgressSound, m_soundId);
    m_kit.audioManager.playSFX(sound);
}

void ProgressBar::levelUp()
{
    endRun("sfx/pbar_levelup");
    // A gain of 2.3 leaves 1.3 after the first burst and 0.3 after the second, so the third run
    // stops at 0.3 of the width.
    m_totalPercent -= 1;
    setInitialLevel(m_currentLevel + 1);
    // `setInitialLevel` has just shown the new number; it is hidden again until `afterBurst`
    // writes it.
    m_txtLevel.isVisible = false;
    playOnce(m_burst, [this] { afterBurst(); });
    m_levelGained.trigger();
}

void ProgressBar::afterBurst()
{
    writeLevel();
    // A remainder of up to a tenth of a level gets no run of its own: 1.05 leaves after the burst,
    // while 1.25 runs on. Without a machine the bar runs on in both cases, as it could not leave.
    if (m_hasMachine && m_totalPercent <= kNotWorthDrawing)
        return hide();
    // The fill still marks where the old level began, so it is emptied before the slider starts
    // again from its rest.
    setInitialPercentage(0);
    m_slider.x = m_travel.sliderRestX;
    run();
}

void ProgressBar::stop()
{
    endRun("sfx/pbar_stop");
    m_stopMark.x = m_slider.x + m_bar.maskArea().size().width / 2;
    playOnce(m_stopMark, [this] { hideAfter(kTicksAfterStop); });
}

void ProgressBar::hideAfter(int ticks)
{
    m_kit.core.scheduler.callLater(*this, ticks, [this] { hide(); });
}

void ProgressBar::hide()
{
    if (!m_hasMachine)
        return;
    const auto leave = [this] {
        removeSelf();
        m_left.trigger();
    };
    Tweens& tweens = m_kit.platform.tweens;
    // The entrance in reverse: a dip of 8 for 80 ms, then up and out while fading, 300 ms in all.
    tweens.to(m_innerContainer, {.time = kBounceMs, .y = kBounce});
    tweens.to(m_innerContainer,
              {.time = kTravelMs, .delay = kBounceMs, .y = -kTravel, .alpha = 0, .onComplete = leave});
}

} // namespace vb
