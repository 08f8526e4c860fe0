/*
 * Releases a bomb at the ATK event of the attack or the skill. Attacks throw a small one, while
 * for the skill the variant index picks the bouncing or the rolling bomb. Registration adds the
 * bomb templates along with the enemy.
 */
#include "enemies/e10/e10_play_animation.h"

#include "battle/enemy/far_attack_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "enemies/e10/e10_boom.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr int kLobber = 0;
constexpr float kBombFactor = 2;  // The small bomb's too.

}  // namespace

E10_PlayAnimation::E10_PlayAnimation() {
    mix = "mix_Fire";
    shootPoint = skeleAnim->AddPoint("bomb");
    WarnFrom("bomb");
}

void E10_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event == EventNames::ATK) ReleaseBomb().OnThrowBoom(false, Damage() * kBombFactor, isMB);
}

void E10_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    if (index == kLobber) {
        ReleaseBomb().OnThrowBoom(true, Damage() * kBombFactor, isMB);
    } else {
        ReleaseBomb().OnInstance(Damage() * kBombFactor, isMB);
    }
}

// The bomb comes back without damage or velocity set here; the caller must follow with OnThrowBoom
// or OnInstance.
E10_Boom& E10_PlayAnimation::ReleaseBomb() {
    Sound("bomb_throw");
    return Spawn<E10_Boom>(EnemyObjType::E10_Boom, shootPoint->Position());
}

void RegisterE10() {
    RegisterKit<E10_PlayAnimation, FarAttackAI>({.family = 10, .size = {0.8f, 1.4f}});
    RegisterE10Bombs();
}

}  // namespace ember
