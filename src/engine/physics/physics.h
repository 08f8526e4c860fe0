#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/placed_shape.h"
#include "engine/physics/queries.h"

namespace ember {

/// What the physics keeps for each collider.
struct Collider::State {
    /// New at each enabling, so that off and on again reads as an exit and an entry. 0 while off.
    uint64_t serial = 0;
    size_t index = 0;
    int32 proxy = b2_nullNode;
    PlacedShape inWorld;

    // Of solids.
    Ref<Body> body;
    PlacedShape onBody;
    b2Fixture* fixture = nullptr;
};

/// Moves the bodies with Box2D, finds the trigger contacts, and delivers both kinds after the step.
/// The game sees it only through `Body`, `Collider` and `Raycast`.
class Physics final : public System, b2ContactListener, b2ContactFilter {
public:
    static Physics& Current() { return World::Current().Use<Physics>(); }

    Physics();

    b2Body* Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers);
    void Run(Phase phase) override;

private:
    /// Two colliders that touch, the earlier enabled first.
    struct Contact {
        Contact(Collider& one, Collider& other);
        /// Neither side has been switched off since.
        bool Holds() const;
        void Deliver(void (Component::*hook)(Collider&)) const;

        std::pair<uint64_t, uint64_t> serials;
        Ref<Collider> first, second;
    };

    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void MoveBodies();
    void FitFixture(Collider& solid);
    void DropFixture(Collider::State& state);
    void FitProxy(Collider& collider);
    void FindOverlaps();
    void DeliverOverlaps();
    void DeliverBrokenContacts();

    b2World world_;
    b2Body* scenery_;
    b2DynamicTree tree_;
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;  // The running ones.
    std::vector<Contact> collisions_;
    std::vector<Contact> overlaps_;  // Found in this step.
    std::vector<Contact> touching_;  // Entered and not yet exited.
    uint64_t lastSerial_ = 0;
};

}  // namespace ember
