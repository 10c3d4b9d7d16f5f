#pragma once

#include "play/action/GotoAction.h"

namespace vb {

class Attackable;
class ItemSurvie;

/// Walks up to a helping of food and eats it. Pushed away before it has swallowed, the creature walks back.
class GotoEatAction : public GotoAction {
public:
    using Performer = Attackable;

    GotoEatAction(Attackable& creature, ItemSurvie& item);

private:
    enum class Course { Walking, Eating, Swallowed };

    void onResume() override;
    void tick() override;
    void arrive() override;
    void swallow();

    Attackable& m_creature;
    Handle<ItemSurvie> m_item;
    Course m_course = Course::Walking;
};

} // namespace vb
