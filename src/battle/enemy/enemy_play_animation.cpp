/*
 * Turns what the rig plays on its main track into the fighter's state, and runs death as a chain
 * of callbacks. `OnStart` marks the enemy as moving or busy, and `OnComplete` brings it back to
 * idle. A flinch, a throw and being disabled pass through `Interrupt`, which stops the timers in
 * `action` and disarms the boxes made by `AddAttackBox`. Death goes from the slide to the fade,
 * then to `InActive` and `InActive2`, which take the object off the field.
 */
#include "battle/enemy/enemy_play_animation.h"

#include "battle/enemy/enemy_ai.h"
#include "battle/fighter/contacts.h"
#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

constexpr float kMovePace = 1.3f, kWalkPace = 1.2f, kFlinchPace = 1.5f;
constexpr float kSlideMin = 2, kSlideMax = 2.5f, kSlideSeconds = 0.3f;
constexpr float kCorpseSeconds = 0.5f, kUnseenSeconds = 0.03f, kMiniBossLingers = 1.5f;
constexpr float kDustFlattening = 0.7f;

}  // namespace

EnemyPlayAnimation::EnemyPlayAnimation() : enemyInfor(object.Get<Enemy>()) {
    skeleAnim = object.Get<Skeleton>();
    getHitAnim = "flinch";
}

// The collider starts with an empty shape, and the binding ties the child to the rig's box. A box
// made any other way is missing from `boxes_`, so `Interrupt` would leave it armed.
EnemyAttack& EnemyPlayAnimation::AddAttackBox(std::string_view box, EffectType effect) {
    Object& child = object.AddChild(std::string(box));
    child.Add<Collider>(Collider::Trigger, Shape{}, Layers::kEnemyAttack, Layers::kPlayer | Layers::kGround);
    skeleAnim->BindBox(box, child);
    auto& attackBox = child.Add<EnemyAttack>();
    attackBox.effectType = effect;
    boxes_.push_back(attackBox);
    return attackBox;
}

void EnemyPlayAnimation::PlayIdle() {
    isSkill = false;
    EntityPlayAnimation::PlayIdle();
}

void EnemyPlayAnimation::PlaySkillAnim(int i) {
    d = i;
    Play(skill);
}

void EnemyPlayAnimation::PlayMove() { Loop(move, kMovePace); }
void EnemyPlayAnimation::PlayWalking() { Loop(walking, kWalkPace); }

// Whatever is not idle, running or walking counts as using a skill, the flinch and a kit's own
// animations included. Only `skill` itself sets `isSkill`, so a normal attack can still be broken
// by a hit.
void EnemyPlayAnimation::OnStart(TrackEntry& entry) {
    const std::string& name = entry.Name();
    if (entry.Track() != mainTrack || name == idleAnim) return;
    if (name == move || name == walking) return SetMoving(true);
    SetUsingSkill(true);
    if (name == skill) isSkill = true;
}

void EnemyPlayAnimation::OnComplete(TrackEntry& entry) {
    const std::string& name = entry.Name();
    if (name == move || name == walking) {
        // The stride goes on while the brain, or an attack, is still carrying the enemy along.
        if (!enemyInfor->ai->IsWalking() && !entity->status.isUsingSkill) PlayIdle();
    } else if (name == attack) {
        PlayIdle();
    } else if (name == skill) {
        OnCompleteSkill();
    } else if (name == getHitAnim) {
        PlayIdle();
        // Without this, the push from the hit would outlast the flinch and carry the idle enemy
        // on.
        rb->SetVelocity({0, 0});
    }
}

void EnemyPlayAnimation::OnControlChanged(bool inControl) { enemyInfor->ai->Hold(BrainHold::Reaction, !inControl); }

// The timers go first: one left running could still carry out a later step of the attack that was
// cut short.
void EnemyPlayAnimation::Interrupt() {
    action.CancelTimers();
    isSkill = false;
    for (const auto& box : boxes_) box->isCanAT = false;
}

void EnemyPlayAnimation::ClearOnThrowAway() {
    Interrupt();
    EntityPlayAnimation::ClearOnThrowAway();
}

// The test has to come before `Interrupt`, which clears the `isSkill` that `ShrugsOffHits` reads.
// The time passed in is ignored: the flinch lasts as long as its animation does at 1.5 times
// `speed`.
void EnemyPlayAnimation::PlayGetHit(float /*time*/) {
    if (IsHeld() || ShrugsOffHits()) return;
    Interrupt();
    ClearSlot();
    Play(getHitAnim, speed * kFlinchPace);
}

void EnemyPlayAnimation::ResetLife() {
    // `InActive` leaves the skeleton at alpha 0, so a reused enemy would begin its next life
    // unseen.
    skeleAnim->SetAlpha(1);
    EntityPlayAnimation::ResetLife();
}

void EnemyPlayAnimation::BeginDying() {
    EntityPlayAnimation::PlayDie();
    // From here the tween in `PlayDie` places the body, without gravity pulling against it.
    SetKinematic(true);
}

float EnemyPlayAnimation::DeathSlide() { return enemyInfor->AwayFromTarget() * Rng().Range(kSlideMin, kSlideMax); }

void EnemyPlayAnimation::PlayDie() {
    BeginDying();
    // The end point lies on the ground line, so an enemy killed in the air comes down as it
    // slides. From x 5, a slide of 2.2 ends at 7.2.
    MoveTo(object, {object.Position().x + DeathSlide(), Resolution::Ins->groundY}, kSlideSeconds);
    Play(dieAnim, 1).onComplete = [this](TrackEntry&) { OnCompleteDie(); };
}

void EnemyPlayAnimation::OnCompleteDie() {
    // The fade below changes only the skeleton's alpha, so the mark object has to be put away
    // separately.
    enemyInfor->marks->ClearOnDead();
    TweenField(*skeleAnim, skeleAnim->color.a, 0, kCorpseSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        InActive();
    });
}

void EnemyPlayAnimation::InActive() {
    skeleAnim->SetAlpha(0);
    Invoke(kUnseenSeconds, [this] { InActive2(); });
}

void EnemyPlayAnimation::InActive2() {
    if (enemyInfor->kind == EnemyKind::Boss) return object.Destroy();
    object.Hide();
    if (enemyInfor->kind == EnemyKind::MiniBoss) DelayedCall(kMiniBossLingers, [this] { object.Destroy(); });
}

void EnemyPlayAnimation::InitDas(float scaler) {
    Object& dust = EffectPooler::ins->GetObject(EffectType::DashFX, enemyInfor->downPos->Position());
    // Facing -1 with a `scaler` of 2 gives a scale of (-2, 1.4): mirrored, and flatter than it is
    // wide.
    dust.SetLocalScale(Vec2(enemyInfor->Forward(), kDustFlattening) * scaler);
}

}  // namespace ember
