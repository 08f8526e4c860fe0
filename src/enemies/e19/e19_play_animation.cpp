/*
 * Turns animation events into blows and movement: an attack event arms a hit box, a move event
 * starts a lunge and MOVE_END2 halts it. The normal attack and the skill have separate handlers,
 * and in the skill `index` decides whether the body moves.
 */
#include "enemies/e19/e19_play_animation.h"

#include "core/pools/effect_type.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr float kLungeSpeed = 3;
constexpr int kDasher = 1;

}  // namespace

E19_PlayAnimation::E19_PlayAnimation() {
    mix = "mix_Rotate";
    mixTrack = subTrack;
    atBox = AddAttackBox("atBox", EffectType::E_Slash2);
    skillBox = AddAttackBox("skillBox", EffectType::E_HitBig);
    WarnFrom("tip");
}

void E19_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event == EventNames::ATTACK) {
        Sound("swing_heavy");
        Arm(*atBox);
    } else if (event == EventNames::MOVE) {
        Lunge(kLungeSpeed);
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

void E19_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event == EventNames::ATTACK) {
        Sound(AudioType::e1_nhaydap);
        Arm(*skillBox, kSkillFactor);
        // The dash stops as the blow lands, without waiting for MOVE_END2.
        if (index == kDasher) Halt();
    } else if (event == EventNames::MOVE) {
        Sound(AudioType::e_skillluot1);
        ShowDash();
        // Other variants still get the sound and the dash effect, but no lunge.
        if (index == kDasher) Lunge(entity->status.moveOnSkill);
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

void RegisterE19() { RegisterKit<E19_PlayAnimation>({.family = 19, .size = {0.7f, 1.65f}, .moveOnSkill = 8}); }

}  // namespace ember
