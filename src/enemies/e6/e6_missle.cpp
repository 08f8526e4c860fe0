/*
 * Gives a thrown knife a flying and a stuck look; the flying one is played again on each enable,
 * or a reused knife would still look stuck from its last landing.
 */
#include "enemies/e6/e6_missle.h"

#include "core/pools/effect_type.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kRadius = 0.07f;
constexpr std::string_view kFlying = "enemies/e6/e6#knife", kStuck = "enemies/e6/e6#stuck_knife";

}  // namespace

E6_Missle::E6_Missle() : Enemy_Missle(Shape::Circle(kRadius)), look_(object.Add<Effect>(kFlying)) {
    impact = EffectType::E_Slash3_Small;
}

void E6_Missle::OnEnable() {
    Enemy_Missle::OnEnable();
    look_->Play(kFlying);
}

void E6_Missle::OnHitGround() {
    Enemy_Missle::OnHitGround();
    look_->Play(kStuck);
}

}  // namespace ember
