#pragma once

#include "play/effects/TimedEffect.h"

namespace vb {

class Action;
class Personnage;

/// The fighter turns on anybody, friend or foe.
class Confuse : public TimedEffect {
public:
    Confuse(Personnage& target, const EffectRecord& record);

private:
    void onStart() override;
    void onEnd() override;

    Personnage& m_fighter;
};

/// A shield: hits deal a fraction of their damage.
class Def_up : public TimedEffect {
public:
    Def_up(Attackable& target, const EffectRecord& record);

private:
    void onStart() override;
};

/// Takes hit points at regular intervals.
class Drain : public TimedEffect {
public:
    Drain(Attackable& target, const EffectRecord& record);

private:
    void onStart() override { bookDrain(); }
    double ticks() const override { return TimedEffect::ticks() + 1; } // Room for a drain on the very last tick.
    void bookDrain();
};

class Haste : public TimedEffect {
public:
    Haste(Attackable& target, const EffectRecord& record);

private:
    void onStart() override;
    void onEnd() override;
};

class Slow : public TimedEffect {
public:
    Slow(Attackable& target, const EffectRecord& record);

private:
    void onStart() override { keepPace(); }
    void onEnd() override { keepPace(); }
    void keepPace();
};

/// Holds the machine still, and everything that it was doing.
class Stun : public TimedEffect {
public:
    Stun(Attackable& target, const EffectRecord& record);

private:
    void onStart() override;
    void onEnd() override;

    Handle<Action> m_hold;
};

} // namespace vb
