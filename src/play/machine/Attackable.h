#pragma once

#include "play/effects/EffectSlots.h"
#include "play/machine/PhysicsBody.h"
#include "play/machine/StatusMarks.h"

namespace vb {

class Attackable;
class HpBar;

/// What a shot, a blast or a gadget brings. Each part may be missing: the attacker may have left play meanwhile.
struct Hit {
    Handle<Attackable> attacker;
    std::optional<double> damage;
    std::optional<EffectRecord> effect;
};

/// A machine that shots can hit: it has a side, hit points and status effects. It starts alive.
class Attackable : public PhysicsBody {
public:
    Attackable(Playfield& field, const FactoryEntry& kind, Vector2D at, Faction faction);

    /// It takes neither damage nor effects.
    bool invincible = false;

    Faction faction() const { return m_faction; }
    double hp() const { return m_hp; }
    double hp_value() const { return m_hpValue; }

    /// Deals the damage, then the effect.
    virtual void receiveAtk(const Hit& hit);

    /// Rolls for the hit's effect, and deals no damage.
    void receiveEffect(const Hit& hit);

    /// Up to the maximum; nothing revives the fallen.
    void gainHp(double amount);

    /// It dies of the last one.
    void loseHp(double amount);

    /// Only the first call does anything.
    void die();

    EffectSlots& effects() { return m_effects; }
    const EffectSlots& effects() const { return m_effects; }
    StatusMarks& marks() { return m_marks; }
    const StatusMarks& marks() const { return m_marks; }

    void hideHpBar();

    /// While it shows.
    const HpBar* lifeBar() const;

    /// Where its life bar and the marks over its head stand together, the marks just above the bar, in the units of
    /// the layer that it stands in and before any nudge. Either is empty while it does not show.
    struct HeadLabels {
        Bounds bar;
        Bounds crown;
    };
    HeadLabels headLabels();

    /// How far the bar and the marks over the head stand from their own place, so that they cover no one else's and
    /// no one's face and stay on the screen. Where no such place is near enough, they are not drawn, and come back
    /// once there has been room for a second, so that they do not blink as fighters bob.
    Vector2D headLabelsOffset() const { return m_labelsOffset; }
    enum class LabelsPlace { clear, noRoom };
    void nudgeHeadLabels(Vector2D offset, LabelsPlace place);
    /// Labels pushed from their place stay where they were pushed for a second before they drift back, so that a
    /// neighbour who bobs does not push them to and fro.
    bool headLabelsSettled() const { return m_labelsHeldFor == 0; }

    /// Shows the healing mark for a moment.
    void showHealing();

    /// A word that rises from its head and fades.
    void floatText(std::string text);
    /// The same from a point of that layer, where it stays while the figure moves on.
    void floatText(std::string text, Group& layer, Vector2D at);

    /// How far above its start a floating word's top goes.
    static constexpr float kTextRise = 100;
    static constexpr float kTextReach = kTextRise + 25;
    static constexpr float kTextHalfWidth = 60;

    /// Only a creature has a defence to wait for.
    virtual void startDefenceCooldown(double /*seconds*/) {}

    double spd() const override;
    double clipSpeed() const override;
    void setFacing(float direction) override;

protected:
    void desactive() override;
    void tick() override { m_marks.tick(); }

    /// The life bar shows from the first call on.
    void setHitPoints(double hp, double maximum);

    virtual void onStruckBy(Attackable& /*attacker*/) {}

    /// A creature's life bar says whose it is by its rim in the creature's colour; a robot's needs no sign.
    void showBarOwner(Color colour);

    /// It is no longer alive, and its effects have ended.
    virtual void onDeath() {}

private:
    double damageOf(const Hit& hit);
    void deliverEffect(Hit hit);
    void playHitAnimation();
    float crownLift();

    const Faction m_faction;
    double m_hp = 1;
    double m_hpValue = 1;
    Handle<HpBar> m_hpBar;
    StatusMarks m_marks;
    Vector2D m_labelsOffset;
    int m_labelsAwayFor = 0; ///< Frames before labels that had no room may come back.
    int m_labelsHeldFor = 0; ///< Frames before labels that were pushed may drift back.
    EffectSlots m_effects;
    Ticket m_healingEnd;
};

} // namespace vb
