/*
 * Turns the events of the caster's clips into a rod blow, a ray or a ball. The ball takes two
 * events in order: CALL makes it and keeps it in a lease, and ATK hurls that same ball. A stun or
 * a throw returns the ball before the base class does its own part.
 */
#include "enemies/e13/e13_play_animation.h"

#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/screen/resolution.h"
#include "enemies/e13/e13_spells.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr int kThunderCaller = 0;
constexpr float kSummonSeconds = 0.5f;

}  // namespace

E13_PlayAnimation::E13_PlayAnimation() {
    normalBox = AddAttackBox("normalBox", EffectType::E_SmallHammerFX);
    shootPoint = skeleAnim->AddPoint("shootPoint");
    WarnFrom("tip");
}

void E13_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    Sound("rod_swing");
    Arm(*normalBox);
}

void E13_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::CALL) {
        InstanceMagicBall();
    } else if (event == EventNames::ATK) {
        index == kThunderCaller ? InstanceThunder() : AttackMagicBall();
    }
}

void E13_PlayAnimation::InstanceThunder() {
    // The x is read once and the y is the ground line, so the ray strikes where the hero stood at
    // the event, even if he was in the air.
    const Vec2 underTarget{enemyInfor->ai->TargetPosition().x, Resolution::Ins->groundY};
    Spawn<E13_LightRay>(EnemyObjType::E13_Thunder, underTarget).SetCaster(*enemyInfor, kSkillFactor);
}

void E13_PlayAnimation::InstanceMagicBall() {
    ball = Spawn<E13_MagicBall>(EnemyObjType::E13_MagicBall, shootPoint->Position());
    ball->SetCaster(*enemyInfor, kSkillFactor);
    ball->object.SetLocalScale(0);
    ball->ScaleTo(ball->object, Vec2(1), kSummonSeconds);
}

void E13_PlayAnimation::AttackMagicBall() {
    // Without a ball in hand, the event passes with neither sound nor shot.
    if (!ball) return;
    Sound("magic_bolt");
    ball->OnAttack(Direction(AngleOf(enemyInfor->ai->TargetPosition() - shootPoint->Position())));
}

void E13_PlayAnimation::ClearOnThrowAway() {
    ball.Return();
    EnemyController::ClearOnThrowAway();
}

void E13_PlayAnimation::Silent(float time) {
    ball.Return();
    EnemyController::Silent(time);
}

void RegisterE13() {
    RegisterKit<E13_PlayAnimation>({.family = 13, .size = {0.7f, 1.55f}});
    RegisterE13Spells();
}

}  // namespace ember
