#pragma once

#include "internal_data/FighterData.h"
#include "play/machine/Attackable.h"

namespace vb {

class Arena;
struct ShotEntry;

/// What creatures and robots share: they know who is in their range, go for a target and shoot it at their own pace.
class Personnage : public Attackable {
public:
    Personnage(Arena& arena, const FactoryEntry& kind, Vector2D at, Faction faction, const FighterData& data);

    Arena& arena() const { return m_arena; }
    const AbilityStats& atk() const { return m_atk; }
    double str() const;
    bool isHealer() const { return m_atk.target_type == TargetType::Allies; }

    /// Whom it attacks, heals or follows; nobody when it is free.
    Personnage* target() const { return m_target.get(); }
    void dropTarget() { m_target = nullptr; }

    /// Friends count only for a healer, and for someone confused.
    bool isInRange(const Personnage& other) const;

    /// Whether it has finished walking in, and has its range.
    bool hasEntered() const { return m_hasEntered; }
    void takeFightingBody();

    void gotoTarget(Personnage& other);
    void gotoPoint(Vector2D point);

    /// Attacks now, or as soon as the last shot allows.
    virtual void tryMove(Personnage& other);

    /// Takes on the nearest opponent in range.
    void determineNewTarget() override;

    /// Goes on with the fight against `other` after a break: from where it stands, or after following.
    void resumeFight(Handle<Personnage> other);

    virtual void createProjectile(Personnage& other);

    virtual void becomeConfused();
    virtual void comeToSenses();

    virtual const ShotEntry& shot() const = 0;
    virtual std::string atkBeginClip(const Personnage& other) const = 0;
    virtual std::string atkEndClip() const = 0;
    virtual std::string atkSound() const = 0;
    virtual std::optional<int> atkSFXDelay() const { return std::nullopt; }

protected:
    void collision(CollisionPhase phase, int selfElement, PhysicsBody& other) override;
    void onDeath() override;

    /// Takes on new statistics, with the same share of its hit points.
    void setStatistics(const FighterData& data);

    /// Drops its target and whatever it was going to do about it.
    void giveUp();

    Personnage* nearestOpponent() const;

private:
    using Crowd = std::vector<Handle<Personnage>>;

    bool mindsFriends() const { return isHealer() || effects().has(EffectType::Confuse); }
    void forget(const Personnage& fallen);

    Arena& m_arena;
    AbilityStats m_atk;
    double m_strValue = 0;
    Handle<Personnage> m_target;
    Crowd m_stackTargets;
    Crowd m_stackFriendly;
    int m_cooldown = 0; ///< The tick from which it may shoot again.
    bool m_hasEntered = false;
};

} // namespace vb
