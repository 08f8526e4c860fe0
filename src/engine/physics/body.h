#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace ember {

/// Moves its object by velocity and gravity, stopped by the solid colliders it meets. Its mass is 1, so an
/// impulse is a change of velocity. Writing the object's transform moves the body; hiding it zeroes its velocity.
class Body final : public Component {
public:
    explicit Body(float gravityScale = 1);
    ~Body() override;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void AddImpulse(Vec2 impulse) { SetVelocity(Velocity() + impulse); }
    /// Degrees a second. Contacts never turn a body.
    void SetAngularVelocity(float degrees);

    float GravityScale() const;
    void SetGravityScale(float scale);

    /// A kinematic body keeps its velocity: neither gravity nor solids act on it.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    void RestoreMass();
    void FollowObject();
    void MoveObject();

    b2Body* body_;
    Vec2 agreedPosition_{0, 0};  // Where body and object last stood together.
    float agreedRotation_ = 0;
};

}  // namespace ember
