/*
 * Adds a clock and a food bar to the fight HUD. The bar is a green fill that slides behind a mask,
 * its position worked out from two anchors in the mask's picture and the number of items eaten.
 * The clock is rewritten at each call of updateTextChrono(), which also sets off the alarm, once:
 * red digits, a ring and a chain of tweens that shakes the clock.
 */
#include "level/hud/SurvivalHud.h"

#include "interface/Kit.h"
#include "utils/FigureAnchors.h"

#include <utility>

namespace vb {
namespace {

constexpr Placed kClock{"clock.png"};
constexpr Vector2D kClockPlace{725, 50};
constexpr TextStyle kClockStyle{kAcmeVB, 27, kBlack};
constexpr Color kAlarmRed{193, 30, 30};
constexpr int kAlarmSeconds = 15;
constexpr int kShakes = 77;
constexpr float kShakeDegrees = 4;
constexpr double kShakeMs = 10;

constexpr float kBarX = 370;
constexpr Placed kBarBackground{"survieBar_bg.png"};
constexpr Placed kNumberBacking{"survieBar_numberbg.png", {-58, 0}};
constexpr TextStyle kNumberStyle{kAcmeVB, 38, kWhite};
constexpr Vector2D kPlatePlace{-150, -5};
constexpr float kTroughAlpha = 0.1F;
constexpr Color kGreen{130, 193, 5};

std::string pathOf(std::string_view name)
{
    return fmt::format("graphics/survie/{}", name);
}

/// Where the clock's face has the time written.
Vector2D clockFace(Textures& textures)
{
    return readPictureAnchors(textures, pathOf(kClock.name)).point(anchor::text);
}

void addPicture(Group& parent, const Placed& picture)
{
    parent.addPictureAt(pathOf(picture.name), picture.at);
}

} // namespace

// The order of the members matters. buildSurvieBar() reads m_nbrItem and writes m_emptyFillX and
// m_fillTravel, so all three must be declared before m_fill; declared after it, the two floats
// would be reset to 0 once it had set them.
SurvivalHud::SurvivalHud(Kit& kit, CounterColor counterColor, Commands commands, CreatureId linked, int nbrItem)
    : BattleHud(kit, TutoMode::Survie, counterColor, std::move(commands)), m_nbrItem(nbrItem),
      m_fill(buildSurvieBar(linked)), m_clockGroup(addGroup(kClockPlace + scaling_info().gap())),
      m_clockText(m_clockGroup.addText("4:44", kClockStyle, clockFace(kit.platform.display.textures)))
{
    addPicture(m_clockGroup, kClock);
    // The text was made before the picture of the clock, which would otherwise cover it.
    m_clockText.toFront();
    updateBar(0);
}

/// Returns the green fill.
DisplayObject& SurvivalHud::buildSurvieBar(CreatureId linked)
{
    Group& bar = addGroup({kBarX, bottomRowY()});
    addPicture(bar, kBarBackground);
    Group& trough = bar.addGroup();
    const std::string mask = pathOf("survieBar_mask.png");
    trough.setMask(mask);
    trough.addRectangle(trough.maskArea(), kWhite, kTroughAlpha);
    addPicture(bar, kNumberBacking);
    bar.addText(std::to_string(m_nbrItem), kNumberStyle, kNumberBacking.at);
    addPicture(bar, {fmt::format("plate_{}.png", keysOf(linked).name), kPlatePlace});
    // The fill spans the mask, and its right edge is what shows.
    const FigureAnchors ends = readPictureAnchors(kit().platform.display.textures, mask);
    // Positions are centres, so half the width is taken off to put the right edge on the anchor: a
    // fill 200 wide with the empty anchor at -90 stands at -190.
    const float halfFill = trough.maskArea().size().width / 2;
    m_emptyFillX = ends.point(anchor::empty).x - halfFill;
    m_fillTravel = ends.point(anchor::full).x - ends.point(anchor::empty).x;
    return trough.addRectangle(trough.maskArea(), kGreen);
}

void SurvivalHud::updateBar(int itemsEaten)
{
    // The division must be in floats: 3 items of 12 move the fill a quarter of its travel, where
    // integers would leave it at 0 until the last one. m_nbrItem must not be zero.
    m_fill.x = m_emptyFillX + m_fillTravel * static_cast<float>(itemsEaten) / static_cast<float>(m_nbrItem);
}

void SurvivalHud::updateTextChrono(int seconds)
{
    // 65 seconds read 1:05.
    m_clockText.setText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    // The flag is only touched once the time is short, as the first test cuts the second off; from
    // then on it stays true and the alarm cannot ring again.
    if (seconds <= kAlarmSeconds && !std::exchange(m_timeWarning, true))
        ringAlarm();
}

void SurvivalHud::ringAlarm()
{
    m_clockText.setColor(kAlarmRed);
    kit().audioManager.playSFX("sfx/survie_dring");
    shake(kShakes);
}

// Each swing starts the next when it completes: 77 turns to -4 degrees, 76 to +4, and so on down
// to 1. At 0 the clock goes back upright and, with no onComplete, the chain ends.
void SurvivalHud::shake(int swingsLeft)
{
    Tween swing{.time = kShakeMs, .rotation = 0};
    if (swingsLeft > 0) {
        swing.rotation = swingsLeft % 2 == 1 ? -kShakeDegrees : kShakeDegrees;
        swing.onComplete = [this, swingsLeft] { shake(swingsLeft - 1); };
    }
    kit().platform.tweens.to(m_clockGroup, std::move(swing));
}

} // namespace vb
