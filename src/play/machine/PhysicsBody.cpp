/*
 * Assembles bodies from elements and passes their contacts to collision(). Each builder lists a
 * reach first and, where it has one, a mark second, to match Element::kReach and Element::kMark;
 * solid parts come last. build() drops the old body, adds the new one to the field's physics and
 * binds a listener that lets through just the contacts with another machine's mark.
 */
#include "play/machine/PhysicsBody.h"

#include "play/Playfield.h"

namespace vb {
namespace {

// Only the pairs that mean something meet, or every range would be tested against every other.
enum Category : std::uint16_t { kFloor = 1, kFeet = 2, kWall = 4, kOval = 8, kReach = 16, kMark = 32 };

constexpr CollisionFilter kReachFilter{kReach, kMark};
constexpr CollisionFilter kMarkFilter{kMark, kReach};
constexpr CollisionFilter kRunnerFilter{kMark | kReach, kMark | kReach}; ///< It is hit by running into a robot.

constexpr float kDamping = 5;
constexpr float kFriction = 0.5F;
constexpr Bounds kOriginPoint = Bounds::centred({2, 2});

BodyElement sensor(BodyElement element, CollisionFilter filter)
{
    element.density = 0;
    element.isSensor = true;
    element.filter = filter;
    return element;
}

BodyElement sensor(const Bounds& box, CollisionFilter filter)
{
    return sensor(BodyElement{.shape = boxShape(box)}, filter);
}

// The area comes in square display units and is turned into square metres: at 20 units to the
// metre, say, the 400 square units of feetBlock would be 1 square metre.
float densityOf(float kilograms, float area)
{
    return kilograms * kUnitsPerMetre * kUnitsPerMetre / area;
}

BodyElement oval(const RepulseBox& box)
{
    // A regular octagon with its corners at radius r covers 2 * sqrt(2) * r * r; stretching it
    // along the axes turns r * r into the product of the two radii.
    const float octagonArea = 2 * std::numbers::sqrt2_v<float> * box.radius.x * box.radius.y;
    return {.shape = PhysicsBody::createCircleShape(box.radius),
            .density = densityOf(box.mass, octagonArea),
            .friction = kFriction,
            .filter = {kOval, kOval | kWall}};
}

BodyElement feetBlock()
{
    constexpr float kSide = 20;
    return {.shape = boxShape(TouchBox{kSide, kSide}.bounds()),
            .density = densityOf(1, kSide * kSide),
            .filter = {kFeet, kFloor}};
}

} // namespace

const CollisionFilter PhysicsBody::kWallFilter{kWall, kOval};
const CollisionFilter PhysicsBody::kFloorFilter{kFloor, kFeet};

std::vector<Vector2D> PhysicsBody::createCircleShape(Vector2D radius)
{
    std::vector<Vector2D> corners;
    // Gives eight corners, starting at {radius.x, 0}; 360 is left out because it would repeat the
    // first.
    for (float degrees = 0; degrees < 360; degrees += 45) {
        const float angle = degrees / kDegreesPerRadian;
        corners.push_back({radius.x * std::cos(angle), radius.y * std::sin(angle)});
    }
    return corners;
}

void PhysicsBody::createPhysicBody(std::vector<Vector2D> range, const RepulseBox& repulse)
{
    build({.elements = {sensor(BodyElement{.shape = std::move(range)}, kReachFilter), sensor(kOriginPoint, kMarkFilter),
                        oval(repulse)},
           .linearDamping = kDamping});
}

// A sensor weighs nothing unless it is given a density, and a body that weighs nothing cannot be pushed. This one
// weighs what its fighting body will, so that a push moves it as far before its entry as after.
void PhysicsBody::createHittableBody()
{
    BodyElement mark = sensor(kOriginPoint, kMarkFilter);
    mark.density = densityOf(kind().repulseBox.mass, kOriginPoint.size().width * kOriginPoint.size().height);
    build({.elements = {sensor(kOriginPoint, kReachFilter), std::move(mark)}, .linearDamping = kDamping});
}

void PhysicsBody::createSensorBody(BodyElement reach)
{
    // Its one element is a reach, so this machine hears of the marks it touches, while their
    // owners hear nothing of it.
    build({.elements = {sensor(std::move(reach), kReachFilter)}, .linearDamping = kDamping, .gravityScale = 0});
}

void PhysicsBody::specialBodyExplosion()
{
    createSensorBody({.shape = {{-140, 0}, {-140, -120}, {-30, -190}, {140, -120}, {160, 0}}});
}

void PhysicsBody::createPursuitPhysicBody(float offsetY)
{
    print("Create Pursuit physics body");
    build({.elements = {sensor(footStrip(offsetY), kReachFilter), sensor(torso(offsetY), kRunnerFilter), feetBlock()}});
}

void PhysicsBody::createVTPursuitPhysicBody()
{
    print("Create Pursuit physics body");
    // value() throws for a kind without a touch box, so the plain access on the next line is
    // reached only when there is one.
    const float side = kind().touchBox.value().width / 2;
    const Bounds box{-side, -kind().touchBox->height, side, -30};
    build({.elements = {sensor(kOriginPoint, kReachFilter), sensor(box, kMarkFilter), feetBlock()}});
}

Bounds PhysicsBody::footStrip(float offsetY) const
{
    // A touch box 60 wide with an offsetY of 20 gives a strip from x -35 to 35 and from y 19 to
    // 25, wider than the torso by 5 on either side.
    const float side = kind().touchBox.value().width / 2 + 5;
    return {-side, offsetY - 1, side, offsetY + 5};
}

Bounds PhysicsBody::torso(float offsetY) const
{
    const TouchBox& box = kind().touchBox.value();
    // The lower edge stays 60 above offsetY: a box 150 high with an offsetY of 20 spans y -130 to
    // -40.
    return {-box.width / 2, offsetY - box.height, box.width / 2, offsetY - 60};
}

void PhysicsBody::destroyPhysicBody()
{
    if (m_body)
        m_body->remove();
}

void PhysicsBody::build(const BodyDescription& description)
{
    destroyPhysicBody();
    m_body = field().physics.addBody(*this, sprite(), description);
    m_body->collision.bind(*this, [this](const CollisionEvent& event) {
        // The runner's torso also meets reaches, as kRunnerFilter allows; such a contact counts
        // for the reaching side alone.
        if (event.otherElement != Element::kMark)
            return;
        if (auto* other = dynamic_cast<PhysicsBody*>(event.other.get()))
            collision(event.phase, event.selfElement, *other);
    });
}

} // namespace vb
