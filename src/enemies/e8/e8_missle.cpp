/*
 * Flies a missile level in the direction given by its scale, as either a plain shot or a larger
 * spinning one that knocks back. The kind is fixed at construction, while damage and direction are
 * set at each launch, so the caller must set the scale before OnInstance.
 */
#include "enemies/e8/e8_missle.h"

#include "core/pools/effect_type.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kRadius = 0.16f, kSpeed = 6.5f, kSeconds = 1.3f;
constexpr float kUltRadius = 0.3f, kUltSpeed = 5.5f, kRotateSpeed = 900, kKnockBackSeconds = 0.5f;
constexpr float kMiniBossImpactScale = 1.2f;

}  // namespace

E8_Missle::E8_Missle(bool isUlt) : EnemyProjectile(Shape::Circle(isUlt ? kUltRadius : kRadius)), isUlt_(isUlt) {
    object.Add<Effect>(isUlt ? "enemies/e8/e8#fire_wheel" : "enemies/e8/e8#missile");
    speed = isUlt ? kUltSpeed : kSpeed;
    timeExist = kSeconds;
    passesThroughGround = true;
    pointsAlongFlight = !isUlt;
    impact = isUlt ? EffectType::E_Exp : EffectType::E_NormalExp;
}

void E8_Missle::OnInstance(float damage, bool isMB) {
    const float forward = -object.LocalScale().x;
    impactScale = isMB ? kMiniBossImpactScale : 1;
    SetDamage(damage);
    // Sign drops the size from the scale: at X scale -1.3 a plain missile flies at +6.5, not 8.45.
    Fly({Sign(forward) * speed, 0});
    if (!isUlt_) return;

    r2->SetAngularVelocity(-Sign(forward) * kRotateSpeed);
    state = DamageState::KnockBack;
    time = kKnockBackSeconds;
    directionOrValue = forward;
}

}  // namespace ember
