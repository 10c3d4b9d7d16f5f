#include "play/machine/Attackable.h"

#include "platform/display/Text.h"
#include "play/Playfield.h"
#include "play/Rounding.h"
#include "play/effects/Effects.h"
#include "play/machine/HpBar.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr int kHealingTicks = 30;
constexpr TextStyle kFloatingText{.font = kAcmeVB,
                                  .size = 30,
                                  .color = kWhite,
                                  .box = {120, 50},
                                  .align = TextAlign::Center,
                                  .rim = {2, {51, 33, 46}}};
static_assert(Attackable::kTextReach == Attackable::kTextRise + kFloatingText.box.height / 2);
static_assert(Attackable::kTextHalfWidth == kFloatingText.box.width / 2);
constexpr double kTextMs = 1000;

/// Between the life bar and the marks above it.
constexpr float kCrownGap = 2;

/// Life bars and marks that found no clear place by their owner come back once there has been room this long, by
/// degrees.
constexpr int kLabelsSettleFrames = kFramesPerSecond;
constexpr float kLabelsReturnPerFrame = 0.1F;

} // namespace

Attackable::Attackable(Playfield& field, const FactoryEntry& kind, Vector2D at, Faction faction)
    : PhysicsBody(field, kind, at), m_faction(faction), m_marks(*this), m_effects(field.machines)
{
    setAlive(true);
}

void Attackable::receiveAtk(const Hit& hit)
{
    if (!isAlive() || invincible)
        return;
    Hit taken = hit;
    if (hit.damage) {
        taken.damage = damageOf(hit);
        playHitAnimation();
        loseHp(*taken.damage);
    }
    if (isAlive() && hit.attacker && hit.attacker->isAlive())
        onStruckBy(*hit.attacker);
    deliverEffect(std::move(taken));
}

void Attackable::receiveEffect(const Hit& hit)
{
    if (invincible || field().random.between(0, 99) < hit.effect.value().min_effect_trigger_value)
        return;
    applyEffect(*this, hit);
    if (hit.effect->type == AbilityType::Attack)
        playHitAnimation();
}

void Attackable::gainHp(double amount)
{
    if (isAlive())
        setHitPoints(std::min(m_hp + roundUp(amount), m_hpValue), m_hpValue);
}

void Attackable::loseHp(double amount)
{
    setHitPoints(std::max(m_hp - amount, 0.0), m_hpValue);
    if (m_hp == 0)
        die();
}

void Attackable::die()
{
    if (!isAlive())
        return;
    setAlive(false);
    m_effects.cleanAllEffects();
    onDeath();
}

void Attackable::showHealing()
{
    m_healingEnd.cancel();
    m_marks.removeEffectFX(Mark::Healing);
    m_marks.addEffectFX(Mark::Healing);
    m_healingEnd = scheduler().callLater(*this, kHealingTicks, [this] { m_marks.removeEffectFX(Mark::Healing); });
}

void Attackable::floatText(std::string text)
{
    floatText(std::move(text), overlay(), {0, -kind().maxHeight});
}

void Attackable::floatText(std::string text, Group& layer, Vector2D at)
{
    Text& word = layer.addText(std::move(text), kFloatingText, at);
    field().tweens.to(
        word, {.time = kTextMs, .y = word.y - kTextRise, .alpha = 0, .onComplete = [&word] { word.removeSelf(); }});
}

// Worked out anew each time, so that nothing has to be undone, with its rounding, when an effect ends.
double Attackable::spd() const
{
    double speed = spd_value;
    if (const auto haste = m_effects.valueOf(EffectType::Haste))
        speed = roundUp(speed * *haste);
    if (const auto slow = m_effects.valueOf(EffectType::Slow))
        speed = roundDown(speed * *slow);
    return speed;
}

double Attackable::clipSpeed() const
{
    return kind().animSpeed * m_effects.valueOf(EffectType::Slow).value_or(1);
}

void Attackable::setFacing(float direction)
{
    PhysicsBody::setFacing(direction);
    m_marks.setFacing(direction);
}

void Attackable::desactive()
{
    setAlive(false);
    m_effects.cleanAllEffects();
    PhysicsBody::desactive();
}

void Attackable::setHitPoints(double hp, double maximum)
{
    m_hp = hp;
    m_hpValue = maximum;
    if (!m_hpBar) {
        m_hpBar = overlay().add<HpBar>();
        m_hpBar->y = -kind().maxHeight;
        m_hpBar->nudge(m_labelsOffset);
        m_hpBar->toBack();
    }
    m_hpBar->setRatio(hp / maximum);
}

void Attackable::showBarOwner(Color colour)
{
    if (m_hpBar)
        m_hpBar->showOwner(colour);
}

void Attackable::hideHpBar()
{
    if (m_hpBar)
        m_hpBar->isVisible = false;
}

const HpBar* Attackable::lifeBar() const
{
    return m_hpBar && m_hpBar->isVisible ? m_hpBar.get() : nullptr;
}

Attackable::HeadLabels Attackable::headLabels()
{
    const HpBar* bar = lifeBar();
    Bounds crown = m_marks.crownReach();
    if (m_marks.crown().xScale < 0 && !crown.isEmpty())
        crown = {-crown.xMax, crown.yMin, -crown.xMin, crown.yMax};
    const Transform toHead =
        sprite().toParent() * overlay().toParent() * Transform::translation({0, -kind().maxHeight});
    return {toHead(bar ? bar->localBounds() : Bounds{}), (toHead * Transform::translation({0, crownLift()}))(crown)};
}

void Attackable::nudgeHeadLabels(Vector2D offset, LabelsPlace place)
{
    // A drift back is a fraction of a unit a frame; anything more is a push.
    constexpr float kPush = 1;
    const bool pushed = std::abs(offset.y - m_labelsOffset.y) > kPush;
    m_labelsHeldFor = pushed ? kLabelsSettleFrames : std::max(0, m_labelsHeldFor - 1);
    m_labelsOffset = offset;
    // Gone at once, off whatever they would hide; back by degrees, after a while in a place where they hide nothing.
    m_labelsAwayFor = place == LabelsPlace::clear ? std::max(0, m_labelsAwayFor - 1) : kLabelsSettleFrames;
    const float shown = m_marks.crown().alpha;
    const bool comesBack = shown > 0 || m_labelsAwayFor == 0;
    const float opacity = place == LabelsPlace::clear && comesBack ? std::min(1.0F, shown + kLabelsReturnPerFrame) : 0;
    // Drawn or not, they take the touches they took, so that how they show changes nothing of play.
    m_marks.crown().alpha = opacity;
    m_marks.crown().isHitTestable = true;
    if (m_hpBar) {
        m_hpBar->alpha = opacity;
        m_hpBar->isHitTestable = true;
        m_hpBar->nudge(offset);
    }
    m_marks.crown().nudge(offset + Vector2D{0, crownLift()});
}

// Just above the bar, or in its place while it is hidden.
float Attackable::crownLift()
{
    const HpBar* bar = lifeBar();
    const Bounds crown = m_marks.crownReach();
    return bar && !crown.isEmpty() ? bar->localBounds().yMin - kCrownGap - crown.yMax : 0;
}

double Attackable::damageOf(const Hit& hit)
{
    if (hit.attacker && hit.attacker->effects().has(EffectType::Blind)) {
        floatText(field().texts.getString("effect_miss"));
        return 0;
    }
    const auto shield = m_effects.valueOf(EffectType::Def_up);
    return std::min(shield ? roundUp(*hit.damage * *shield) : *hit.damage, m_hp);
}

void Attackable::deliverEffect(Hit hit)
{
    if (!hit.effect)
        return;
    const TargetType aim = hit.effect->target_type;
    if (hit.damage == 0 && aim != TargetType::Allies)
        return;
    if (Attackable* receiver = aim == TargetType::Self ? hit.attacker.get() : this)
        receiver->receiveEffect(hit);
}

// A stunned figure's clip is held, so it does not count as playing.
void Attackable::playHitAnimation()
{
    if (isPlaying(animList().idle))
        anim().play(animList().hit, {.next = std::string(animList().idle)});
}

} // namespace vb
