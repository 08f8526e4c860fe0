/*
 * Moves the scythe by a chain of tweens and timers instead of a velocity: out in 0.6 seconds, a
 * hover of 0.8, and back in 0.6. Each step starts the next when it ends.
 */
#include "enemies/e14/e14_scrythe.h"

#include "core/pools/effect_type.h"
#include "core/screen/resolution.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view kSpin = "enemies/e14/e14#scythe_spin", kIdle = "enemies/e14/e14#scythe_idle";
constexpr float kRadius = 0.5f, kMbScaler = 1.2f;
constexpr float kShortestThrow = 4.5f, kLongestThrow = 5.5f, kHoverHeight = 0.6f;
constexpr float kTimeFly = 0.6f, kTimeInMaxRange = 0.8f;

}  // namespace

E14_Scrythe::E14_Scrythe() : EnemyProjectile(Shape::Circle(kRadius)) {
    passesThroughGround = true;
    impact = EffectType::B2_Skill1Impact;
    look_ = object.Add<Effect>(kSpin);
}

void E14_Scrythe::OnInstance(Object& target, float damage, bool isMB) {
    target_ = target;
    SetDamage(damage);
    look_->Play(kSpin);
    // Scale 1 faces left, so a draw of 5 gives -5. It is read before the mini boss's enlargement,
    // which therefore does not lengthen the throw.
    const float reach = -object.LocalScale().x * Rng().Range(kShortestThrow, kLongestThrow);
    if (isMB) object.SetLocalScale(object.LocalScale() * kMbScaler);
    MoveTo(object, {target.Position().x + reach, Resolution::Ins->groundY + kHoverHeight}, kTimeFly).OnComplete([this] {
        Hover();
    });
}

void E14_Scrythe::Hover() {
    look_->Play(kIdle);
    DelayedCall(kTimeInMaxRange, [this] { FlyBack(); });
}

void E14_Scrythe::FlyBack() {
    // With the hand gone there is nowhere to return to. Otherwise its position is read once, as
    // the return begins.
    if (!target_) return object.Hide();
    look_->Play(kSpin);
    MoveTo(object, target_->Position(), kTimeFly).OnComplete([this] { object.Hide(); });
}

}  // namespace ember
