#pragma once

#include "play/effects/CooldownRatio.h"
#include "play/machine/Personnage.h"

namespace vb {

class ItemSurvie;
struct CreatureEntry;

/// One of the player's creatures in a fight: it obeys, hits back when it is left alone, and has a defence.
class VaskBimble : public Personnage {
public:
    VaskBimble(Arena& arena, const VbData& data, Vector2D at);

    /// Its level and its abilities, as they were when it entered or last gained a level.
    const VbData& data() const { return m_data; }
    CreatureId id() const { return m_data.id; }
    /// Its own, which its outline and its life bar's rim show.
    Color colour() const;

    /// Catches up with the save, keeping its share of hit points.
    void levelUp();

    void gotoItemSurvie(ItemSurvie& item);
    void useDefAbility();

    /// The wait for its defence; nothing before the first use.
    const CooldownRatio* cooldownRatio() const { return m_cooldownRatio.get(); }
    void startDefenceCooldown(double seconds) override;
    std::optional<int> defSFXDelay() const;

    /// Out of the fight, it takes neither orders nor harm.
    void standDown();
    void backToFight();

    void becomeConfused() override;
    void comeToSenses() override;

    const ShotEntry& shot() const override;
    std::string atkBeginClip(const Personnage& other) const override;
    std::string atkEndClip() const override;
    std::string atkSound() const override { return "sfx/" + atk().id; }
    std::optional<int> atkSFXDelay() const override;

protected:
    void onStruckBy(Attackable& attacker) override;
    void onDeath() override;

private:
    const CreatureEntry& entry() const;

    VbData m_data;
    std::unique_ptr<CooldownRatio> m_cooldownRatio;
};

} // namespace vb
