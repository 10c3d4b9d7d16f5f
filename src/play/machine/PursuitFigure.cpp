/*
 * Stands a figure on the course's floor and turns the downward y axis into heights and upward
 * speeds. With the floor at 600 and the feet at 550, altitude() gives 50; climb() and setClimb()
 * flip the sign of the body's velocity.
 */
#include "play/machine/PursuitFigure.h"

#include "internal_data/descriptions/GameConfig.h"
#include "play/Course.h"
#include "play/action/JumpActions.h"
#include "play/action/PursuitPriority.h"

namespace vb {

PursuitFigure::PursuitFigure(Course& course, const FactoryEntry& kind, float x, Faction faction)
    : Attackable(course.field(), kind, {x, static_cast<float>(course.config().plancher)}, faction), m_course(course)
{
}

float PursuitFigure::altitude() const
{
    return static_cast<float>(m_course.config().plancher) - position().y;
}

double PursuitFigure::climb() const
{
    return body() ? -body()->linearVelocity().y : 0;
}

void PursuitFigure::setClimb(double speed)
{
    // Any sideways speed is dropped.
    if (body())
        body()->setLinearVelocity({0, static_cast<float>(-speed)});
}

void PursuitFigure::leap(const Leap& leap)
{
    jumpEnCours = true;
    addAction<pJumpAction>(PursuitPriority::kJump, leap);
    addAction<pJumpDownAction>(PursuitPriority::kFall);
}

} // namespace vb
