/*
 * Fires missiles from one muzzle on animation events: a slightly scattered shot as the attack, and
 * as the skill either alternating shots or one large wheel. Both kinds go through Launch, which
 * places, scales and starts them.
 */
#include "enemies/e8/e8_play_animation.h"

#include "battle/enemy/far_attack_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "enemies/e8/e8_missle.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr int kSalvo = 0;
constexpr float kScatter = 0.1f, kTubeGap = 0.1f;
constexpr Vec2 kSlender{1, 0.6f};
constexpr float kBulletScaler = 1.3f;
constexpr float kSpeedPushBack = 3;

}  // namespace

E8_PlayAnimation::E8_PlayAnimation() : shootPoint_(*skeleAnim, "tip", "enemies/e8/e8#launch") { WarnFrom("tip"); }

void E8_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event == EventNames::ATK) OnInstanceNormalMissile(Rng().Range(-kScatter, kScatter));
}

void E8_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::ATK && index == kSalvo) {
        // The flag flips before it is read, so the first shot ever goes 0.1 low, the next at
        // muzzle height, and so on.
        isLowTube_ = !isLowTube_;
        OnInstanceNormalMissile(isLowTube_ ? -kTubeGap : 0);
    } else if (event == EventNames::ATK) {
        Sound("e8_wheel");
        Launch(EnemyObjType::E8_UltBullet, 0, Vec2(1));
    } else if (event == EventNames::MOVE) {
        // The negative speed backs the shooter away from where he faces.
        Lunge(-kSpeedPushBack);
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

void E8_PlayAnimation::OnInstanceNormalMissile(float rise) { Launch(EnemyObjType::E8_Normalbullet, rise, kSlender); }

void E8_PlayAnimation::Launch(EnemyObjType key, float rise, Vec2 proportions) {
    auto& missile = Spawn<E8_Missle>(key, shootPoint_.Fire() + Vec2(0, rise));
    // This must come before OnInstance, which reads the flight direction from the X scale. For a
    // mini boss at scale (-1, 1), a slender missile becomes (-1.3, 0.78).
    missile.object.SetLocalScale(object.LocalScale() * proportions * (isMB ? kBulletScaler : 1));
    missile.OnInstance(Damage(), isMB);
}

void RegisterE8() {
    // One class serves both keys; the flag is fixed when the object is built, so each kind needs
    // its own template.
    Templates::Add(EnemyObjType::E8_Normalbullet, [](Object& object) { object.Add<E8_Missle>(/*isUlt=*/false); });
    Templates::Add(EnemyObjType::E8_UltBullet, [](Object& object) { object.Add<E8_Missle>(/*isUlt=*/true); });
    RegisterKit<E8_PlayAnimation, FarAttackAI>({.family = 8});
}

}  // namespace ember
