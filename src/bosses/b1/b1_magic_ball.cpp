/*
 * Runs a thrown orb from its flight to the burst of its ring. In the air it grows and may strike a
 * hero once; touching the ground starts a chain of tweens and delayed calls in which each step
 * starts the next. The chain ends by pulling in and stunning the target and then calling the boss
 * over. Since the steps work on the orb's own members, the orb must stay out of its pool until the
 * last has run.
 */
#include "bosses/b1/b1_magic_ball.h"

#include "battle/enemy/enemy_ai.h"
#include "battle/hero/player.h"
#include "bosses/b1/b1_play_animation.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view kFlight = "bosses/b1/b1#orb", kBurst = "bosses/b1/b1#orb_burst";
constexpr float kRadius = 0.24f, kSpeed = 10, kGrowthPerSecond = 1, kRestHeight = 0.1f;
constexpr float attackRange = 3.5f, kReachOutsideCampaign = 1.5f;

// From the landing on, in order.
constexpr float timeExistOnGround = 1, timeScaler = 0.2f;
constexpr float kRingSize = 1.4f, kOpenSeconds = 0.3f, kStandSeconds = 1.5f;
constexpr float kSwollenRingSize = 1.65f, kSwellSeconds = 0.05f;
constexpr float kBurstSize = 1.2f, kCollapseSeconds = 0.3f, kBurstSeconds = 0.9f;
constexpr float kPullSeconds = 0.2f, kStunSeconds = 1.5f, kDashScatter = 0.3f;

}  // namespace

B1_MagicBall::B1_MagicBall() : EnemyProjectile(Shape::Circle(kRadius)) { look_ = object.Add<Effect>(kFlight); }

// The orb is reused, so its flags and picture are set again for each throw; the last one left it
// showing the burst. The direction must have length 1, or the speed changes with it.
void B1_MagicBall::OnInstance(B1_PlayAnimation& boss, Vec2 direction) {
    boss_ = boss;
    target_ = boss.enemyInfor->ai->p;
    isCanAttack_ = isScaler_ = true;
    look_->Play(kFlight);
    Fly(direction * kSpeed);
}

void B1_MagicBall::Update() {
    if (isScaler_) object.SetLocalScale(object.LocalScale().x + kGrowthPerSecond * DeltaTime());
}

void B1_MagicBall::OnHitHero(IHealth& victim) {
    // The exchange clears the flag in the same step, so further contacts during this throw do no
    // damage.
    if (std::exchange(isCanAttack_, false)) Strike(victim);
}

// The pull comes about 3.15 seconds after landing: 1 on the ground, 0.3 to open, 1.5 standing,
// 0.05 to swell and 0.3 to collapse.
void B1_MagicBall::OnHitGround() {
    Stick();
    isScaler_ = false;
    object.SetY(Resolution::Ins->groundY + kRestHeight);
    // Outside the campaign the ring opens to 1.4 * 1.5 = 2.1 and the pull reaches 3.5 * 1.5 =
    // 5.25, so picture and effect grow together.
    reach_ = IsCampaign() ? 1 : kReachOutsideCampaign;
    DelayedCall(timeExistOnGround, [this] { OpenRing(); });
}

void B1_MagicBall::OpenRing() {
    // Shrunk to nothing rather than disabled, because OnDisable would give the ring back.
    ScaleTo(object, {0, 0}, timeScaler);
    ring_ = EnemyObjPooler::ins->GetObject(EnemyObjType::B1_Skill3Impact, object.Position());
    ring_->SetLocalScale(0);
    ScaleTo(*ring_, Vec2(kRingSize * reach_), kOpenSeconds).OnComplete([this] {
        DelayedCall(kStandSeconds, [this] {
            ScaleTo(*ring_, Vec2(kSwollenRingSize * reach_), kSwellSeconds).OnComplete([this] { CollapseRing(); });
        });
    });
}

void B1_MagicBall::CollapseRing() {
    PlaySound(AudioType::b1_skill31);
    object.SetLocalScale(kBurstSize);
    look_->Play(kBurst);
    // These 0.9 seconds must outlast the 0.3 of the collapse below, whose callback still needs the
    // ring and the orb's position.
    ReturnPool(object, kBurstSeconds);
    ScaleTo(*ring_, {0, 0}, kCollapseSeconds).OnComplete([this] {
        PullAndStun();
        ring_.Return();
        if (boss_) boss_->MoveToTarget(object.Position().x + Rng().Range(-kDashScatter, kDashScatter));
    });
}

void B1_MagicBall::PullAndStun() {
    // Whom the boss is after when the ring bursts, or once it is gone, whom it threw at. A decoy is no hero.
    if (boss_) target_ = boss_->enemyInfor->ai->p;
    Player* hero = target_ && target_->IsActive() ? target_->Find<Player>() : nullptr;
    if (!hero || hero->isDeath || hero->GetImmotalStatus()) return;
    // A hero exactly at the edge of the reach escapes.
    if (Distance(hero->object.Position(), object.Position()) >= attackRange * reach_) return;
    hero->MoveTo(hero->object, {object.Position().x, Resolution::Ins->groundY}, kPullSeconds);
    hero->TakenDamage(Damage(), 1, EffectType::None, false, DamageState::Stun, kStunSeconds, 0);
}

}  // namespace ember
