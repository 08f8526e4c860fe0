/*
 * Ties an object to a Box2D body. Physics calls FollowObject before each step and MoveObject after
 * it, and the agreed position and rotation show whether the object was moved from outside in
 * between. Angles are in degrees here and in radians in Box2D.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace ember {

Body::Body(float gravityScale) : body_(Physics::Current().Add(*this)) {
    SetGravityScale(gravityScale);
    RestoreMass();
}

Body::~Body() { Physics::Current().Remove(*this); }

Vec2 Body::Velocity() const { return FromB2(body_->GetLinearVelocity()); }
void Body::SetVelocity(Vec2 velocity) { body_->SetLinearVelocity(ToB2(velocity)); }
void Body::SetAngularVelocity(float degrees) { body_->SetAngularVelocity(Radians(degrees)); }

float Body::GravityScale() const { return body_->GetGravityScale(); }

void Body::SetGravityScale(float scale) {
    body_->SetGravityScale(scale);
    // A sleeping body would not feel the new gravity.
    body_->SetAwake(true);
}

bool Body::IsKinematic() const { return body_->GetType() == b2_kinematicBody; }

void Body::SetKinematic(bool kinematic) {
    body_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    RestoreMass();
}

void Body::OnEnable() {
    // Placed before it is enabled, so that it does not touch things where it last stood.
    FollowObject();
    body_->SetEnabled(true);
    body_->SetAwake(true);
}

void Body::OnDisable() {
    SetVelocity({0, 0});
    SetAngularVelocity(0);
    body_->SetEnabled(false);
}

/// Box2D recomputes the mass from the fixtures' densities whenever they or the body's type change.
void Body::RestoreMass() {
    const b2MassData unit{1, b2Vec2_zero, 0};
    body_->SetMassData(&unit);
}

void Body::FollowObject() {
    const Vec2 position = object.Position();
    const float rotation = object.Rotation();
    // Without this exit the body would be woken before each step and could never sleep.
    if (position == agreedPosition_ && rotation == agreedRotation_) return;
    agreedPosition_ = position;
    agreedRotation_ = rotation;
    body_->SetTransform(ToB2(position), Radians(rotation));
    body_->SetAwake(true);
}

void Body::MoveObject() {
    if (const Vec2 position = FromB2(body_->GetPosition()); position != agreedPosition_) {
        object.SetPosition(position);
        // Read back from the object, so that FollowObject later compares with exactly what the
        // object reports and sees no false move.
        agreedPosition_ = object.Position();
    }
    // A body that does not turn leaves the rotation alone, sparing it the rounding of a trip
    // through radians.
    if (body_->GetAngularVelocity() != 0) {
        object.SetRotation(Degrees(body_->GetAngle()));
        agreedRotation_ = object.Rotation();
    }
}

}  // namespace ember
