/*
 * Turns the robot's clip events into shots from three muzzles. A normal attack spreads one event
 * over three timed bullets, while the skill either launches the whole salvo at once or fires one
 * rocket during a run that MOVE starts and MOVE_END2 stops. The shots carry their own flight and
 * damage once they are set up.
 */
#include "enemies/e17/e17_play_animation.h"

#include "battle/enemy/far_attack_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "enemies/e17/e17_shots.h"
#include "enemies/e7/e7_shots.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr int kSalvo = 0;
constexpr float kTimeDelayCall = 0.2f;
constexpr float kRunSpeed = 3;

}  // namespace

E17_PlayAnimation::E17_PlayAnimation()
    : sungNho_(*skeleAnim, "sungNho", "enemies/e17/e17#chin_flash"),
      sungTo_(*skeleAnim, "sungTo", "enemies/e17/e17#launch"),
      rocketPoint_(*skeleAnim, "RocketPoint", "enemies/e17/e17#launch") {
    deathSound = "machine_death";
    WarnFrom("warning");
}

void E17_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    // The position is captured at the event, so the bullets at 0, 0.2 and 0.4 seconds all start
    // from one point, even if the chin has moved since.
    const auto fire = [this, position = sungNho_.Position()] { InstanceBullet(position); };
    fire();
    burst_ = DelayedCall(kTimeDelayCall, [this, fire] {
        fire();
        DelayedCall(kTimeDelayCall, fire);
    });
}

void E17_PlayAnimation::InstanceBullet(Vec2 position) {
    // Called for the flash alone; the bullet starts from the captured point.
    sungNho_.Fire();
    Spawn<E17_Missle>(EnemyObjType::E17_Bullet, position).OnInstance(Damage(), isMB);
}

void E17_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::ATK) {
        index == kSalvo ? InstanceSkill2() : InstanceSkill3();
    } else if (event == EventNames::MOVE) {
        Lunge(kRunSpeed);
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

void E17_PlayAnimation::InstanceSkill2() {
    // Fired once, before the loop, so the salvo shares a single flash and a single starting point.
    const Vec2 pod = rocketPoint_.Fire();
    // One rocket for each climbing path. The path number also sets how long that rocket hangs
    // before its dive.
    for (int path = E17_Rocket::kFirstPath; path <= E17_Rocket::kLastPath; ++path) {
        Spawn<E17_Rocket>(EnemyObjType::E17_Rocket, pod, AngleOf(rocketPoint_.Aim()))
            .OnInstance(Forward(), path, enemyInfor->ai->p, Damage(), isMB);
    }
}

void E17_PlayAnimation::InstanceSkill3() {
    Spawn<E7_TenLua>(EnemyObjType::E7_TenLua, sungTo_.Fire()).OnInstanceStraight(*enemyInfor, sungTo_.Aim());
}

void E17_PlayAnimation::Silent(float time) {
    burst_.Kill();
    EnemyController::Silent(time);
}

void E17_PlayAnimation::ClearOnThrowAway() {
    burst_.Kill();
    EnemyController::ClearOnThrowAway();
}

void RegisterE17() {
    Templates::Add(EnemyObjType::E17_Bullet, [](Object& object) { object.Add<E17_Missle>(); });
    Templates::Add(EnemyObjType::E17_Rocket, [](Object& object) { object.Add<E17_Rocket>(); });
    RegisterKit<E17_PlayAnimation, FarAttackAI>({.family = 17, .size = {0.95f, 1.5f}});
}

}  // namespace ember
