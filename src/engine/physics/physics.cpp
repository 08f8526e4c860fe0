/*
 * Steps a Box2D world along with the scene and casts rays against the colliders. In the physics
 * phase bodies take up their objects' transforms, solids fit their fixtures, the world steps, and
 * bodies move their objects. BeginContact only collects contacts, because Box2D forbids changes to
 * the world during a step; handlers run afterwards. Solids without a Body share the one scenery
 * body.
 */
#include "engine/physics/physics.h"

namespace ember {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;

// FitFixture stores the collider's address in the fixture.
Collider& ColliderOf(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

/// Reshapes in place: a new fixture would report its resting contacts anew.
bool Reshape(b2Fixture& fixture, const b2Shape& shape) {
    if (fixture.GetType() != shape.GetType()) return false;
    if (shape.GetType() == b2Shape::e_polygon) {
        *static_cast<b2PolygonShape*>(fixture.GetShape()) = static_cast<const b2PolygonShape&>(shape);
    } else {
        *static_cast<b2CircleShape*>(fixture.GetShape()) = static_cast<const b2CircleShape&>(shape);
    }
    b2Body& body = *fixture.GetBody();
    body.SetTransform(body.GetPosition(), body.GetAngle());  // Refreshes its bounds.
    body.SetAwake(true);
    return true;
}

}  // namespace

Physics::Physics() : world_({0, -kGravity}) {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    // An unchanged definition makes a static body at the origin, so fixtures on it can use world
    // coordinates.
    const b2BodyDef scenery;
    scenery_ = world_.CreateBody(&scenery);
}

b2Body* Physics::Add(Body& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    // Body::OnEnable switches it on, once it has been placed.
    definition.enabled = false;
    bodies_.push_back(&body);
    return world_.CreateBody(&definition);
}

void Physics::Remove(Body& body) {
    // DestroyBody frees the fixtures as well, so their colliders must forget them first;
    // DropFixture would otherwise destroy them again.
    for (b2Fixture* fixture = body.body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        ColliderOf(fixture).state_->fixture = nullptr;
    }
    world_.DestroyBody(body.body_);
    std::erase(bodies_, &body);
}

void Physics::Add(Collider& collider) {
    Collider::State& state = *collider.state_;
    state.serial = ++lastSerial_;
    state.index = colliders_.size();
    colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    Collider::State& state = *collider.state_;
    // A serial of 0 means not registered, so a second removal ends here.
    if (std::exchange(state.serial, 0) == 0) return;
    if (state.proxy != b2_nullNode) tree_.DestroyProxy(std::exchange(state.proxy, b2_nullNode));
    DropFixture(state);

    // Fills the gap with the last collider: removing index 1 of four moves index 3 there. This
    // avoids shifting the rest but changes the order. If the last one itself is removed, both
    // lines change nothing.
    colliders_.back()->state_->index = state.index;
    colliders_[state.index] = colliders_.back();
    colliders_.pop_back();
}

void Physics::Run(Phase phase) {
    if (phase == Phase::BeforeDestruction) DeliverBrokenContacts();
    if (phase != Phase::Physics || DeltaTime() == 0) return;

    MoveBodies();
    // Comes before the first handler runs, so that handlers cannot alter which overlaps are found.
    FindOverlaps();
    for (const Contact& collision : collisions_) {
        // Asked right before each delivery, since an earlier handler may have changed the scene.
        if (collision.Holds()) collision.Deliver(&Component::OnCollisionEnter);
    }
    collisions_.clear();
    DeliverOverlaps();
}

void Physics::MoveBodies() {
    for (Body* body : bodies_) {
        if (body->IsRunning()) body->FollowObject();
    }
    for (Collider* collider : colliders_) {
        if (collider->kind == Collider::Solid) FitFixture(*collider);
    }
    world_.Step(DeltaTime(), kVelocityIterations, kPositionIterations);
    for (Body* body : bodies_) {
        if (body->IsRunning()) body->MoveObject();
    }
}

void Physics::FitFixture(Collider& solid) {
    Collider::State& state = *solid.state_;
    // Looked up again whenever there is no fixture. This also replaces a pointer to a Body that is
    // gone, because Remove(Body&) clears the fixtures.
    if (!state.fixture) state.body = solid.object.Find<Body>();
    // A body carries position and rotation itself, so its fixture needs only the scale. Scenery
    // needs the whole transform.
    const Affine placement =
        state.body ? Affine::From({0, 0}, 0, solid.object.WorldScale()) : solid.object.WorldTransform();
    if (!state.onBody.Place(solid.shape, placement) && state.fixture) return;

    const b2Shape* shape = state.onBody.Get();
    // Reshape refuses a change between box and circle, which then gets a new fixture below.
    if (shape && state.fixture && Reshape(*state.fixture, *shape)) return;
    DropFixture(state);
    if (!shape) return;

    b2FixtureDef definition;
    definition.shape = shape;
    // Friction and bounce are read only here, so a change to them has no effect while the fixture
    // stands.
    definition.friction = solid.friction;
    definition.restitution = solid.bounce;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&solid);
    state.fixture = (state.body ? state.body->body_ : scenery_)->CreateFixture(&definition);
}

void Physics::DropFixture(Collider::State& state) {
    if (!state.fixture) return;
    state.fixture->GetBody()->DestroyFixture(state.fixture);
    state.fixture = nullptr;
    // While a fixture stands its body does too, so the pointer is valid here.
    if (state.body) state.body->RestoreMass();
}

bool Physics::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider &one = ColliderOf(a), &other = ColliderOf(b);
    // One side's interest is enough: layer 1 meeting 2 collides with layer 2 meeting 0, since 2 &
    // 2 is not zero.
    return (one.meets & other.layer) || (other.meets & one.layer);
}

void Physics::BeginContact(b2Contact* contact) {
    collisions_.emplace_back(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    direction = Normalized(direction);
    // The ray ends at full length with a greatest fraction of 1, so a fraction of 0.25 on a length
    // of 10 is a distance of 2.5.
    const b2RayCastInput ray{ToB2(origin), ToB2(origin + direction * length), 1};
    std::optional<RayHit> nearest;
    for (Collider* collider : colliders_) {
        if (!(collider->layer & layers)) continue;
        FitProxy(*collider);
        const b2Shape* shape = collider->state_->inWorld.Get();
        b2RayCastOutput hit{};
        // RayCast misses a shape that the ray starts inside, so the starting point is tested
        // first. The hit then keeps its fraction of 0, which makes the distance 0.
        if (!shape ||
            !(shape->TestPoint(kIdentityTransform, ray.p1) || shape->RayCast(&hit, ray, kIdentityTransform, 0)))
            continue;
        const float distance = hit.fraction * length;
        // On equal distances the collider that comes first in colliders_ wins, and removals can
        // change that order.
        if (!nearest || distance < nearest->distance) nearest = {collider, origin + direction * distance, distance};
    }
    return nearest;
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    return Physics::Current().Raycast(origin, direction, length, layers);
}

}  // namespace ember
