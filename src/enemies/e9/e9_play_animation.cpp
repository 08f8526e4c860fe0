/*
 * Turns the named events of a cannoneer's two animations into shots, recoil and movement, and
 * registers its balls and its kit. Both moves take a ball from the pool at the point `Fire`
 * returns, so the flash shows where the shot starts.
 */
#include "enemies/e9/e9_play_animation.h"

#include "battle/enemy/far_attack_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "enemies/e9/e9_bullet.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr int kStraightShooter = 1;
constexpr float kRecoil = 0.5f, kTimeKnockBack = 0.22f;
constexpr float kSpeedBackward = 1;

}  // namespace

E9_PlayAnimation::E9_PlayAnimation() : shootPoint_(*skeleAnim, "tip", "enemies/e9/e9#report") {
    mix = "mix_Pipe";
    WarnFrom("tip");
}

void E9_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    Sound("e9_shot");
    Spawn<E9_Bullet>(EnemyObjType::E9_Bullet, shootPoint_.Fire()).OnInstance(Damage(), isMB);
    Recoil(kRecoil, kTimeKnockBack);
}

void E9_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::ATK) {
        Sound("cannon_shot");
        auto& shell = Spawn<E9_Bullet>(EnemyObjType::E9_SkillBullet, shootPoint_.Fire());
        const float damage = kSkillFactor * Damage();
        // Variant 1 fires level and any other lobs. Both calls get the doubled damage, 60 for an
        // enemy that deals 30.
        index == kStraightShooter ? shell.OnInstance(damage, isMB) : shell.OnInstanceParabal(damage, isMB);
    } else if (event == EventNames::MOVE) {
        // The minus sign turns the lunge into a retreat, which lasts until `MOVE_END2` halts it.
        Lunge(-kSpeedBackward);
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

void RegisterE9() {
    Templates::Add(EnemyObjType::E9_Bullet, [](Object& object) { object.Add<E9_Bullet>(/*isUltBullet=*/false); });
    Templates::Add(EnemyObjType::E9_SkillBullet, [](Object& object) { object.Add<E9_Bullet>(/*isUltBullet=*/true); });
    RegisterKit<E9_PlayAnimation, FarAttackAI>({.family = 9, .size = {0.8f, 1.35f}});
}

}  // namespace ember
