/*
 * Decides what a hero suffers from touching an explosion or a lock zone. An explosion is armed by
 * one of its set-up calls after it leaves the pool, and OnHitHero turns the flags they leave into
 * the state, time and push that Strike delivers. The zone needs no arming: enabling it opens a
 * short bite, and its enter and exit events switch the hero's skills off and on.
 */
#include "bosses/b6/b6_shared.h"

#include "bosses/boss_kit.h"
#include "core/pools/enemy_obj_type.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kBlastRadius = 0.9f;  // At scale 1, as wide as the fireball.
constexpr float kThrowWindow = 0.3f, kStunWindow = 0.2f;
constexpr float kStunSeconds = 3, kKnockBackSeconds = 1, kThrowSeconds = 1.5f, kShove = 2.5f;
constexpr Vec2 kZoneSize{2.4f, 1.6f};
constexpr float kBiteSeconds = 0.2f;

}  // namespace

B6_Skill1Exp::B6_Skill1Exp(const char* look) {
    AddHazardTrigger(object, Shape::Circle(kBlastRadius));
    object.Add<Effect>(look).hideWhenDone = true;
}

void B6_Skill1Exp::Arm(float damage, std::optional<float> seconds) {
    SetDamage(damage);
    isCanAT_ = true;
    isNormal_ = false;
    // A window left from the last use would otherwise close this one early.
    hideTween_.Kill();
    if (seconds) hideTween_ = DelayedCall(*seconds, [this] { isCanAT_ = false; });
}

void B6_Skill1Exp::SetUp(float damage, bool isKnockBack) {
    Arm(damage, kThrowWindow);
    isKnockBack_ = isKnockBack;
    isUlt_ = isStun_ = false;
}

void B6_Skill1Exp::SetUpUlt(float damage) {
    Arm(damage, std::nullopt);
    isUlt_ = true;
    isStun_ = false;
}

void B6_Skill1Exp::SetStun(float damage) {
    Arm(damage, kStunWindow);
    isUlt_ = isStun_ = true;
}

void B6_Skill1Exp::SetUp(float damage) {
    SetDamage(damage);
    // With this flag down and isNormal_ up, OnHitHero takes the plain branch whatever the other
    // flags hold. An old window still running can only clear this flag again.
    isCanAT_ = false;
    isNormal_ = true;
}

void B6_Skill1Exp::OnHitHero(IHealth& victim) {
    // Both flags are down once a timed window has closed: the blast still shows but no longer
    // hurts.
    if (!isCanAT_ && !isNormal_) return;
    const bool isPlain = !isCanAT_ || (isUlt_ && !isStun_);
    if (isPlain) {
        state = DamageState::None;
        time = directionOrValue = 0;
    } else if (isUlt_) {
        state = DamageState::Stun;
        time = kStunSeconds;
        directionOrValue = 0;
    } else {
        state = isKnockBack_ ? DamageState::KnockBack : DamageState::ThrownAway;
        time = isKnockBack_ ? kKnockBackSeconds : kThrowSeconds;
        // The push goes against the sign of the victim's scale: -2.5 for a scale of 1, 2.5 for -1.
        directionOrValue = -kShove * victim.GetLocalScaleX();
    }
    Strike(victim);
}

B6_KhoaSkillGround::B6_KhoaSkillGround() {
    AddHazardTrigger(object, Shape::Box(kZoneSize, {0, kZoneSize.y / 2}));
    object.Add<Effect>("bosses/b6/b6#lock_zone").hideWhenDone = true;
}

void B6_KhoaSkillGround::OnEnable() {
    EnemyHazard::OnEnable();
    isBiting_ = true;
    DelayedCall(kBiteSeconds, [this] { isBiting_ = false; });
}

// Hiding the zone reports the exit, so a hero inside is freed when it ends.
void B6_KhoaSkillGround::OnTriggerEnter(Collider& other) {
    EnemyHazard::OnTriggerEnter(other);
    if (IHealth* victim = VictimOf(other)) victim->SetLockSkill(true);
}

void B6_KhoaSkillGround::OnHitHero(IHealth& victim) {
    // A hero who enters after the first 0.2 s is locked but not hurt.
    if (isBiting_) Strike(victim);
}

void B6_KhoaSkillGround::OnTriggerExit(Collider& other) {
    if (IHealth* victim = VictimOf(other)) victim->SetLockSkill(false);
}

void RegisterB6Shared() {
    RegisterSkillObject<B6_Skill1Exp>(EnemyObjType::B6_skill1Exp, "bosses/b6/b6#blast");
    RegisterSkillObject<B6_Skill1Exp>(EnemyObjType::B6_Skill1Exp2, "bosses/b6/b6#mine_blast");
    RegisterSkillObject<B6_KhoaSkillGround>(EnemyObjType::B6_LockSkill);
}

}  // namespace ember
