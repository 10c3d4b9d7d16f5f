#pragma once

#include "platform/Physics.h"
#include "play/machine/ActionMachine.h"

namespace vb {

/// The numbers of a body's elements. A contact counts when one machine's reach meets another's mark.
namespace Element {
constexpr int kReach = 1;
constexpr int kMark = 2;
} // namespace Element

/// A machine that can have a body: mostly sensors that tell who reaches whom, and a solid part that takes up room.
/// Each builder replaces the body before it.
class PhysicsBody : public ActionMachine {
public:
    using ActionMachine::ActionMachine;

    /// The filters of the field's walls and of the ground, which stop only the solid parts of bodies.
    static const CollisionFilter kWallFilter;
    static const CollisionFilter kFloorFilter;

    /// The octagon in an ellipse around the origin.
    static std::vector<Vector2D> createCircleShape(Vector2D radius);

    /// A fighter's: its range, a mark at its feet, and the oval that keeps others off.
    void createPhysicBody(std::vector<Vector2D> range, const RepulseBox& repulse);

    /// Of a fighter that can be hit but does not fight yet, and passes through walls.
    void createHittableBody();

    /// Of a shot, a blast or a pickup: one weightless sensor, given by its shape or its radius.
    void createSensorBody(BodyElement reach);
    void specialBodyExplosion();

    /// Of the runner and of the robots that it meets, sized by their touch boxes.
    void createPursuitPhysicBody(float offsetY = 0);
    void createVTPursuitPhysicBody();

    /// The runner's two sensors.
    Bounds footStrip(float offsetY) const;
    Bounds torso(float offsetY) const;

    void destroyPhysicBody();

    /// Nothing while it has none.
    Body* body() const { return m_body.get(); }

protected:
    /// One of its elements begins or ceases to touch the mark of another machine that is still in play.
    virtual void collision(CollisionPhase /*phase*/, int /*selfElement*/, PhysicsBody& /*other*/) {}

private:
    void build(const BodyDescription& description);

    Handle<Body> m_body;
};

} // namespace vb
