/*
 * Runs a Box2D world that moves display objects and tells their bodies of contacts. A step drops
 * dead bodies, passes on moves made from outside, advances Box2D, copies the results back and only
 * then delivers the contacts queued meanwhile. Box2D's user data leads back to this side: a body
 * holds the address of its Body, a fixture the number of its element. Positions and velocities are
 * converted between units and metres, while gravity and impulses are passed on as given.
 */
#include "platform/Physics.h"

#include "platform/Clock.h"

#include <box2d/box2d.h>

#include <utility>

namespace vb {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toMetres(Vector2D units)
{
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

Vector2D toUnits(b2Vec2 metres)
{
    return Vector2D{metres.x, metres.y} * kUnitsPerMetre;
}

// BodyType lists its values in Box2D's order.
static_assert(b2_staticBody == 0 && b2_kinematicBody == 1 && b2_dynamicBody == 2);

// Box2D clones the shape in CreateFixture(), so the local circle, polygon and corners need not
// outlive this call. Lengths go in as metres: a radius of 15 units becomes 0.5.
void addElement(b2Body& body, const BodyElement& element, std::uintptr_t number)
{
    b2CircleShape circle;
    circle.m_radius = element.radius / kUnitsPerMetre;
    b2PolygonShape polygon;
    if (!element.shape.empty()) {
        std::vector<b2Vec2> corners(element.shape.size());
        std::ranges::transform(element.shape, corners.begin(), toMetres);
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
    }

    b2FixtureDef fixture;
    fixture.shape = element.shape.empty() ? static_cast<const b2Shape*>(&circle) : &polygon;
    fixture.density = element.density;
    fixture.friction = element.friction;
    fixture.restitution = element.bounce;
    fixture.isSensor = element.isSensor;
    fixture.filter.categoryBits = element.filter.categoryBits;
    fixture.filter.maskBits = element.filter.maskBits;
    fixture.userData.pointer = number;
    body.CreateFixture(&fixture);
}

} // namespace

std::vector<Vector2D> boxShape(const Bounds& box)
{
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

Body::Body(b2Body& body, Owner& owner, DisplayObject& object)
    : m_body(body), m_owner(owner), m_object(object), m_lastPosition(object.position())
{
    // Box2D keeps this address, so a Body must not move in memory. Physics holds its bodies in a
    // std::list, whose elements stay put as others come and go.
    body.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

Vector2D Body::linearVelocity() const
{
    return toUnits(m_body.GetLinearVelocity());
}

void Body::setLinearVelocity(Vector2D velocity)
{
    m_body.SetLinearVelocity(toMetres(velocity));
}

void Body::applyLinearImpulse(Vector2D impulse)
{
    m_body.ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Body::setGravityScale(float scale)
{
    m_body.SetGravityScale(scale);
}

struct Physics::World : b2ContactListener {
    struct Contact {
        Handle<Body> self;
        Handle<Body> other;
        CollisionEvent event;
    };

    World()
    {
        // Box2D does not wake sleeping bodies when gravity changes, so one at rest would otherwise
        // ignore a later setGravity().
        box2d.SetAllowSleeping(false);
        box2d.SetContactListener(this);
    }

    void BeginContact(b2Contact* contact) override { queueBothWays(CollisionPhase::Began, *contact); }
    void EndContact(b2Contact* contact) override { queueBothWays(CollisionPhase::Ended, *contact); }

    // Box2D reports a contact once for the pair; queueing it twice, with the sides swapped, lets
    // each body's listeners hear it from their own side.
    void queueBothWays(CollisionPhase phase, b2Contact& contact)
    {
        queue(phase, *contact.GetFixtureA(), *contact.GetFixtureB());
        queue(phase, *contact.GetFixtureB(), *contact.GetFixtureA());
    }

    // This may run in the middle of b2World::Step(), when bodies can be neither created nor
    // destroyed, so it only records. It keeps handles because either body may die before delivery.
    void queue(CollisionPhase phase, b2Fixture& own, b2Fixture& met)
    {
        const auto bodyOf = [](b2Fixture& fixture) {
            return reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
        };
        const auto numberOf = [](b2Fixture& fixture) { return static_cast<int>(fixture.GetUserData().pointer); };
        const auto otherType = static_cast<BodyType>(met.GetBody()->GetType());
        contacts.push_back(
            {bodyOf(own), bodyOf(met), {phase, numberOf(own), numberOf(met), otherType, bodyOf(met)->m_owner}});
    }

    b2World box2d{{0, 0}};
    std::vector<Contact> contacts;
};

Physics::Physics() : m_world(std::make_unique<World>()) {}

Physics::~Physics() = default;

// The bodies are only retired here. They leave Box2D and the list at the next step(), which clears
// dead bodies even when the world is not running.
void Physics::stop()
{
    m_isRunning = false;
    setGravity({});
    for (Body& body : m_bodies)
        body.remove();
}

void Physics::setGravity(Vector2D gravity)
{
    m_world->box2d.SetGravity({gravity.x, gravity.y});
}

Body& Physics::addBody(Owner& owner, DisplayObject& object, const BodyDescription& description)
{
    b2BodyDef definition;
    definition.type = static_cast<b2BodyType>(description.type);
    definition.position = toMetres(object.position());
    definition.fixedRotation = true;
    definition.linearDamping = description.linearDamping;
    definition.gravityScale = description.gravityScale;
    b2Body& body = *m_world->box2d.CreateBody(&definition);
    std::uintptr_t number = 0;
    for (const BodyElement& element : description.elements)
        addElement(body, element, ++number);
    return m_bodies.emplace_back(body, owner, object);
}

void Physics::step()
{
    // Comes before the running check so that bodies removed during a pause still go. It also
    // ensures that the object handles used below are not empty. Contacts that end here while
    // paused stay queued until a running step delivers them.
    removeDeadBodies();
    if (!m_isRunning)
        return;
    // m_lastPosition is where the previous step left the object, so a difference means that other
    // code has moved it, and Box2D's body has to follow.
    for (Body& body : m_bodies)
        if (body.m_object->position() != body.m_lastPosition)
            body.m_body.SetTransform(toMetres(body.m_object->position()), 0);

    // The step has a fixed length, so motion depends on the number of frames and not on the time
    // that has really passed.
    m_world->box2d.Step(1.0F / kFramesPerSecond, kVelocityIterations, kPositionIterations);

    for (Body& body : m_bodies) {
        // The way to metres and back rounds, so an object that nothing pushed is left exactly where it was.
        constexpr float kRounding = 1e-3F;
        // Slow motion is not lost, because Box2D's own position keeps it: at 0.0004 units a step,
        // the object stays put for two steps and moves by about 0.0012 at the third.
        const Vector2D moved = toUnits(body.m_body.GetPosition());
        if ((moved - body.m_object->position()).length() > kRounding)
            body.m_object->setPosition(moved);
        body.m_lastPosition = body.m_object->position();
    }
    deliverContacts();
}

void Physics::removeDeadBodies()
{
    m_bodies.remove_if([this](Body& body) {
        if (!body.isRetired() && body.m_owner && body.m_object)
            return false;
        // Must come before DestroyBody(), which reports the end of the body's contacts. The
        // handles queued for the dead body are then empty, so its own listeners are skipped while
        // those of the body it touched still hear.
        body.retire();
        m_world->box2d.DestroyBody(&body.m_body);
        return true;
    });
}

void Physics::deliverContacts()
{
    // Listeners may add or remove bodies during this loop: removal only retires them, and a new
    // body begins no contact before the next Step(), so the list does not grow underneath.
    for (const auto& [self, other, event] : m_world->contacts) {
        // An earlier listener may have ended the other body or its owner. A beginning is then
        // dropped, but an end is still told.
        const bool isStale = event.phase == CollisionPhase::Began && !(other && event.other);
        if (self && !isStale)
            self->collision.trigger(event);
    }
    m_world->contacts.clear();
}

} // namespace vb
