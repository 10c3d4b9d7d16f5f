#pragma once

#include "play/Playfield.h"
#include "play/factory/MachineFactory.h"
#include "play/machine/Machine.h"

namespace vb {

/// A helping of food in a survival, which waits for the one creature that eats it.
class ItemSurvie : public Machine {
public:
    ItemSurvie(Playfield& field, const FoodEntry& entry, Vector2D at)
        : Machine(field, field.kinds.food(entry).figure, at), m_linkedVB(entry.linkedVB)
    {
        enableControls();
    }

    EventDispatcher<> eaten;

    CreatureId linkedVB() const { return m_linkedVB; }
    bool isEaten() const { return !enabledControl(); }

    void eat()
    {
        disableControls();
        remove();
        eaten.trigger();
    }

private:
    CreatureId m_linkedVB;
};

} // namespace vb
