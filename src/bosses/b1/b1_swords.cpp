/*
 * Runs two sword attacks with pooled objects. The seal's timer fetches a falling sword and passes
 * on the damage, the sword's own timer lets it go, and touching the ground plants it and starts
 * its fade. The other sword flies level, driven by a single tween whose end reports to the waiting
 * boss.
 */
#include "bosses/b1/b1_swords.h"

#include "bosses/b1/b1_play_animation.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kWarningSeconds = 0.5f;
constexpr float kDropAboveView = 2.7f, kDropDelay = 0.3f, kFallSpeed = 24;
constexpr float kPlantedHeight = 0.2f, kPlantedSeconds = 1.5f, kFadeShare = 1.f / 3;
constexpr Vec2 kFallingSize{0.36f, 1.6f}, kFallingCenter{0, 0.6f};
constexpr std::string_view kFalling = "bosses/b1/b1#sword_falling", kPlanted = "bosses/b1/b1#sword_planted";

constexpr float kYellowBaseSpeed = 10, kYellowAddSpeed = 3, kYellowSeconds = 2.4f;
constexpr Vec2 kYellowSize{2, 0.3f};

}  // namespace

B1_Warning::B1_Warning() { object.Add<Effect>("bosses/b1/b1#seal").hideWhenDone = true; }

void B1_Warning::OnInstance(Enemy& boss, float factor) {
    SetCaster(boss, factor);
    Invoke(kWarningSeconds, [this, factor, caster = Ref(boss)] {
        const Vec2 above{object.Position().x, Resolution::Ins->camSize.y + kDropAboveView};
        auto& sword = EnemyObjPooler::ins->GetObject<B1_Sword>(EnemyObjType::B1_Sword, above);
        // The boss may die or vanish during the half second of warning. The sword then takes the
        // damage the seal was given at its start.
        caster && !caster->isDeath ? sword.SetCaster(*caster, factor) : sword.SetDamage(Damage());
    });
}

B1_Sword::B1_Sword() : EnemyProjectile(Shape::Box(kFallingSize, kFallingCenter)) {
    look_ = object.Add<Effect>(kFalling);
}

void B1_Sword::OnEnable() {
    EnemyProjectile::OnEnable();
    look_->Play(kFalling);
    // A pooled sword comes back with the alpha its last fade brought to 0.
    look_->color.a = 1;
    DelayedCall(kDropDelay, [this] { Fly({0, -kFallSpeed}); });
}

void B1_Sword::OnHitGround() {
    const float groundY = Resolution::Ins->groundY;
    PlaySound(AudioType::b1_skill12);
    Stick();
    object.SetY(groundY + kPlantedHeight);
    look_->Play(kPlanted);
    EnemyObjPooler::ins->GetObject(EnemyObjType::B1_CollisionGround, {object.Position().x, groundY});
    // It stands solid for 1.5 * 2/3 = 1 second, then fades for 0.5, which makes up
    // kPlantedSeconds.
    DelayedCall(kPlantedSeconds * (1 - kFadeShare), [this] {
        TweenField(*look_, look_->color.a, 0, kPlantedSeconds * kFadeShare).OnComplete([this] { object.Hide(); });
    });
}

B1_YellowSword::B1_YellowSword() {
    AddHazardTrigger(object, Shape::Box(kYellowSize));
    object.Add<Effect>("bosses/b1/b1#yellow_sword");
}

void B1_YellowSword::OnInstance(float direction, BossWait waiting) {
    object.SetScaleX(direction);
    // Distance under steady acceleration, v*t + a*t*t/2. It needs t in elapsed seconds, hence the
    // linear tween from 0 to its own length. At t = 2.4 the sword is 2.4 * (10 + 3.6) = 32.64
    // units from its start.
    const auto fly = [=, this, from = object.Position().x](float t) {
        object.SetX(from + direction * t * (kYellowBaseSpeed + kYellowAddSpeed * t / 2));
    };
    TweenValue(0.f, kYellowSeconds, kYellowSeconds, fly).SetEase(Ease::Linear).OnComplete([this, waiting] {
        waiting.Done();
        object.Hide();
    });
}

void B1_YellowSword::OnHitHero(IHealth& victim) {
    PlaySound(AudioType::b1_skill22);
    const Vec2 wound{victim.GetHitPoint().x, object.Position().y};
    EnemyObjPooler::ins->GetObject(EnemyObjType::B1_Skill2Impact, wound).SetScaleX(object.LocalScale().x);
    Strike(victim);
}

}  // namespace ember
