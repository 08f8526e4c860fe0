// The trigger pass. Box2D's own sensors see nothing unless one body is dynamic, and most of ours have no body.

#include "engine/physics/physics.h"

namespace ember {
namespace {

template <class Visit>
struct TreeQuery {
    Visit visit;

    bool QueryCallback(int32 proxy) {
        visit(proxy);
        // False would end the query here and leave later proxies unvisited.
        return true;
    }
};

void Notify(Collider& receiver, void (Component::*hook)(Collider&), Collider& other) {
    const std::vector<Component*>& components = receiver.object.Components();
    // Goes by index and reads the size afresh, because a hook that adds a component could leave
    // iterators dangling.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->Enabled()) (components[i]->*hook)(other);
    }
}

}  // namespace

// Puts the lower serial first, so a pair has one key from whichever side it is found: 7 meeting 3
// and 3 meeting 7 both give (3, 7).
Physics::Contact::Contact(Collider& one, Collider& other)
    : serials(one.state_->serial, other.state_->serial), first(one), second(other) {
    if (serials.first < serials.second) return;
    std::swap(serials.first, serials.second);
    std::swap(first, second);
}

// A collider switched off and on again has a new serial, so (3, 7) fails once 7 has come back as
// 9, though both references still stand.
bool Physics::Contact::Holds() const {
    return first && second && serials == std::pair(first->state_->serial, second->state_->serial);
}

void Physics::Contact::Deliver(void (Component::*hook)(Collider&)) const {
    // Serials are not compared here, so an exit still reaches both sides after one was switched
    // off.
    if (!first || !second) return;
    Notify(*first, hook, *second);
    Notify(*second, hook, *first);
}

void Physics::FitProxy(Collider& collider) {
    Collider::State& state = *collider.state_;
    const bool changed = state.inWorld.Place(collider.shape, collider.object.WorldTransform());
    // A missing proxy is created even if the placement did not change.
    if (state.proxy == b2_nullNode) {
        state.proxy = tree_.CreateProxy(state.inWorld.Bounds(), &collider);
    } else if (changed) {
        tree_.MoveProxy(state.proxy, state.inWorld.Bounds(), b2Vec2_zero);
    }
}

void Physics::FindOverlaps() {
    // All colliders are fitted before the first query; otherwise a trigger would be tested against
    // where later ones stood before.
    for (Collider* collider : colliders_) FitProxy(*collider);

    overlaps_.clear();
    for (Collider* trigger : colliders_) {
        const PlacedShape& area = trigger->state_->inWorld;
        if (trigger->kind != Collider::Trigger || !trigger->meets || !area.Get()) continue;
        const auto test = [&](int32 proxy) {
            auto& other = *static_cast<Collider*>(tree_.GetUserData(proxy));
            // Only the trigger's mask is asked. The object test also rejects the trigger's own
            // proxy, which its query finds.
            if (!(trigger->meets & other.layer) || &other.object == &trigger->object) return;
            const b2Shape* shape = other.state_->inWorld.Get();
            // The tree compares enlarged boxes, so its hits are mere candidates until the shapes
            // themselves are tested.
            if (shape && b2TestOverlap(area.Get(), 0, shape, 0, kIdentityTransform, kIdentityTransform)) {
                overlaps_.emplace_back(*trigger, other);
            }
        };
        TreeQuery<decltype(test)> query{test};
        tree_.Query(&query, area.Bounds());
    }

    // Two triggers that meet each other were found twice.
    std::ranges::sort(overlaps_, {}, &Contact::serials);
    overlaps_.erase(std::ranges::unique(overlaps_, {}, &Contact::serials).begin(), overlaps_.end());
}

void Physics::DeliverOverlaps() {
    const auto contains = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.serials, {}, &Contact::serials);
    };
    for (const Contact& contact : touching_) {
        if (!contains(overlaps_, contact)) contact.Deliver(&Component::OnTriggerExit);
    }

    // An earlier hook may have switched a side off: an arrow that hides on its first hit has no second.
    size_t kept = 0;
    for (const Contact& contact : overlaps_) {
        const bool entered = contains(touching_, contact), holds = contact.Holds();
        if (holds) contact.Deliver(entered ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
        // An entered pair that no longer holds is kept without a call, so that its exit can still
        // follow. A new one that does not hold is dropped, since nothing was entered. Moving the
        // kept ones forward preserves the order that the binary search needs.
        if (holds || entered) overlaps_[kept++] = contact;
    }
    overlaps_.erase(overlaps_.begin() + static_cast<ptrdiff_t>(kept), overlaps_.end());
    std::swap(touching_, overlaps_);
}

// Sends the exits of switched-off sides without a new search. Each contact leaves the list with
// its exit, so DeliverOverlaps does not send it again.
void Physics::DeliverBrokenContacts() {
    std::erase_if(touching_, [](const Contact& contact) {
        if (contact.Holds()) return false;
        contact.Deliver(&Component::OnTriggerExit);
        return true;
    });
}

}  // namespace ember
