#pragma once

#include "internal_data/AbilityId.h"

namespace vb {

class VaskBimble;
struct Playfield;

/// What fighters and their scrap ask of a battle or a survival, and what they tell it.
class Arena {
public:
    virtual Playfield& field() = 0;
    virtual int chapter() const = 0;

    /// False while the creatures enter or celebrate.
    virtual bool isFighting() const = 0;

    virtual void defenceBegan(AbilityId defence) = 0;
    virtual void defenceTookEffect() = 0;

    /// A creature starts to fall; `checkLosing` follows when it lies on the ground.
    virtual void creatureFell(VaskBimble& creature) = 0;
    virtual void checkLosing() = 0;

    virtual void countKill() = 0;
    virtual bool isLastWaveCleared() const = 0;
    virtual void collectScrap(int synapses) = 0;

protected:
    ~Arena() = default;
};

} // namespace vb
