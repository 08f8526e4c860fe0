/*
 * Runs what the enemy families share around their moves. A move picks its variant, shows its
 * warning and plays its animation, whose events then come back through `OnEvent` to the attack or
 * the skill handler of the derived class. `traits_` steers the choice of variant, the reaction to
 * hits and the landing after a throw, so `SetFamily` has to come before any of these.
 * `isAttacking_` tells a normal attack from everything else until idle or an interruption clears
 * it.
 */
#include "enemies/enemy_controller.h"

#include <fmt/core.h>

#include "core/pools/effect_type.h"
#include "core/screen/resolution.h"
#include "enemies/muzzle.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr int kMiniBossVariants = 2;
constexpr JuggleHops kSmallHops{{0.2f, 0.4f}, {0.1f, 0.2f}, {0.6f, 1}, {0.2f, 0.3f}};
constexpr float kOnTheGround = 0.05f;
constexpr std::string_view kAttackWarning = "enemies/warnings#attack", kSkillWarning = "enemies/warnings#skill";
constexpr std::string_view kWindUpMark = "enemies/warnings#mark";

// The upper bound is left out, so this gives 0 or 1.
int DrawVariant() { return Rng().Int(0, kMiniBossVariants); }

}  // namespace

EnemyController::EnemyController()
    : isMB(enemyInfor->kind == EnemyKind::MiniBoss), flies_(object.Get<Body>().IsKinematic()) {
    warning_ = object.AddChild("warning", enemyInfor->hitPoint->LocalPosition()).Add<Effect>(kAttackWarning);
    warning_->hideWhenDone = true;
    warning_->object.Hide();
    // A glint among many bodies may belong to any of them; a mark under its feet belongs to one.
    if (!flies_) windUpMark_ = AddForwardEffect(object, kWindUpMark);
}

void EnemyController::SetFamily(int family) {
    traits_ = &TraitsOf(family);
    throwRise = traits_->throwRise;
    if (traits_->smallHops) hops = kSmallHops;
}

// The names wait until here because the template sets `index` only after the constructor has run.
void EnemyController::OnCreate() {
    EnemyPlayAnimation::OnCreate();
    UseVariant(index);
}

// Variant 1 gives "skill2". `attack` changes along with it only in a family with two attacks, and
// otherwise keeps its name.
void EnemyController::UseVariant(int variant) {
    index = variant;
    skill = fmt::format("skill{}", variant + 1);
    if (traits_->hasTwoAttacks) attack = fmt::format("attack{}", variant + 1);
}

void EnemyController::PlayNormalAttack() {
    // This precedes `BeginAttack`, which plays whatever `attack` names by then.
    if (isMB && traits_->hasTwoAttacks) UseVariant(DrawVariant());
    isAttacking_ = true;
    Warn(kAttackWarning);
    BeginAttack();
}

void EnemyController::PlaySkillAnim(int i) {
    d = i;
    // A fixed variant wins over the draw: the mini boss of family 2 plays "skill2" each time.
    if (isMB) UseVariant(traits_->miniBossSkill ? *traits_->miniBossSkill : DrawVariant());
    Warn(kSkillWarning);
    BeginSkill();
}

void EnemyController::WarnFrom(std::string_view bone) { skeleAnim->Attach(warning_->object, bone); }

Effect& EnemyController::AddBoneEffect(std::string_view effect, std::string_view bone) {
    Effect& added = AddForwardEffect(skeleAnim->AddPoint(bone), effect);
    added.object.SetLocalScale(added.object.LocalScale() * skeleAnim->scale);
    return added;
}

void EnemyController::Warn(std::string_view effect) {
    warning_->Play(effect);
    warning_->object.Show();
    if (windUpMark_) {
        windUpMark_->Play(kWindUpMark);
        windUpMark_->object.Show();
    }
}

void EnemyController::OnEvent(TrackEntry& entry, const std::string& event) {
    // Matched against the names of the current variant, so an entry started under another
    // variant's name would have its events dropped.
    if (entry.Name() == attack) {
        OnAttackEvent(event);
    } else if (entry.Name() == skill) {
        OnSkillEvent(event);
    }
}

void EnemyController::Arm(EnemyAttack& box, float factor, DamageState state, float time, float directionOrValue) {
    box.SetDamage(Damage() * factor, state, time, directionOrValue, EffectType::None, Forward());
}

void EnemyController::PlayIdle() {
    if (entity->isDeath) return;
    isAttacking_ = false;
    EnemyPlayAnimation::PlayIdle();
    // Started only when the track is empty, so that going back to idle does not restart a loop
    // that is still running.
    if (!mix.empty() && !skeleAnim->Current(mixTrack)) PlayOn(mixTrack, mix, true, 1);
}

void EnemyController::PlayDie() {
    Sound(deathSound);
    EnemyPlayAnimation::PlayDie();
}

bool EnemyController::ShrugsOffHits() const {
    // The `&&` belongs to the second branch alone. During a normal attack the family's trait
    // decides by itself; at other times the base class must agree as well.
    return isAttacking_ ? !traits_->hitCutsAttack : !traits_->hitCutsSkill && EnemyPlayAnimation::ShrugsOffHits();
}

void EnemyController::Interrupt() {
    EnemyPlayAnimation::Interrupt();
    isAttacking_ = false;
    warning_->object.Hide();
    if (windUpMark_) windUpMark_->object.Hide();
    // A walker that was cut short in a leap or a dive must not hang in the air.
    if (!entity->isThrownAway) rb->SetKinematic(flies_);
}

void EnemyController::Silent(float time) {
    if (entity->isDeath) return;
    Interrupt();
    PlayIdle();
    Halt();
    EnemyPlayAnimation::Silent(time);
}

float EnemyController::LandingHeight() const {
    // With the ground at 0 and a clearance of 1.3, a body at 0.5 is set down at 1.3 and one at 2
    // stays at 2.
    return std::max(object.Position().y, Resolution::Ins->groundY + traits_->landingClearance);
}

void EnemyController::OnCompleteThrowAway() {
    // A walker stays kinematic only if its family asks for it and it is within 0.05 of the ground.
    // Higher up it gets a dynamic body again, and can fall.
    const bool isDown = object.Position().y < Resolution::Ins->groundY + kOnTheGround;
    SetKinematic(flies_ || (traits_->landsKinematic && isDown));
}

}  // namespace ember
