#pragma once

#include "platform/display/DisplayObject.h"

#include <list>

class b2Body;

namespace vb {

constexpr float kUnitsPerMetre = 30;

enum class BodyType { Static, Kinematic, Dynamic };

/// Two elements meet only when each one's mask holds a bit of the other's category.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xffff;
};

/// One shape of a body, around its object's position: a convex polygon of up to eight corners, else a circle.
struct BodyElement {
    std::vector<Vector2D> shape;
    float radius = 0;
    float density = 1;
    float friction = 0.3F;
    float bounce = 0;
    bool isSensor = false;
    CollisionFilter filter;
};

/// The corners of a box, as a shape.
std::vector<Vector2D> boxShape(const Bounds& box);

struct BodyDescription {
    BodyType type = BodyType::Dynamic;
    std::vector<BodyElement> elements; ///< Numbered from 1.
    float linearDamping = 0;
    float gravityScale = 1;
};

enum class CollisionPhase { Began, Ended };

struct CollisionEvent {
    CollisionPhase phase;
    int selfElement;
    int otherElement;
    BodyType otherType;
    Handle<Owner> other; ///< The other body's owner; empty when a contact ends because that has died.
};

/// Moves a display object, which never turns with it. It lasts until it is removed or its owner or object dies.
class Body : public Owner {
public:
    Body(b2Body& body, Owner& owner, DisplayObject& object);

    EventDispatcher<const CollisionEvent&> collision;

    /// In units a second.
    Vector2D linearVelocity() const;
    void setLinearVelocity(Vector2D velocity);

    /// In kilogram metres a second.
    void applyLinearImpulse(Vector2D impulse);

    void setGravityScale(float scale);

    /// Safe at any time, also from a collision listener. Those it was touching hear that their contacts ended.
    void remove() { retire(); }

private:
    friend class Physics;

    b2Body& m_body;
    Handle<Owner> m_owner;
    Handle<DisplayObject> m_object;
    Vector2D m_lastPosition;
};

/// The 2D world, in the units of the bodies' objects. It takes one step a frame and reports contacts after the step,
/// so that listeners may add and remove bodies.
class Physics {
public:
    Physics();
    ~Physics();

    /// Starts a world without gravity, or carries on after a pause.
    void start() { m_isRunning = true; }
    void pause() { m_isRunning = false; }

    /// Ends the world and every body.
    void stop();

    /// In metres a second squared.
    void setGravity(Vector2D gravity);

    Body& addBody(Owner& owner, DisplayObject& object, const BodyDescription& description);

    void step();

private:
    struct World;

    void removeDeadBodies();
    void deliverContacts();

    std::unique_ptr<World> m_world;
    std::list<Body> m_bodies;
    bool m_isRunning = false;
};

} // namespace vb
