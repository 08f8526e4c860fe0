/*
 * Adds a skill to MeleeController in which both variants lunge, then either arm a close-range box
 * or throw a fan of knives. ATK is the striking event here, so the base is told to use it for the
 * normal attack too.
 */
#include "enemies/e6/e6_play_animation.h"

#include <array>

#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "enemies/e6/e6_missle.h"
#include "enemies/enemy_kit.h"

namespace ember {
namespace {

constexpr int kThrower = 1;
constexpr float kPushUpSpeed = 5;
// The float literal matters: 2 / 3 in integers would be 0 and leave the thrower standing.
constexpr float kThrowerPace = 2.f / 3;
constexpr std::array kKnifeAngles{30.f, 35.f, 40.f, 45.f, 50.f};

}  // namespace

E6_PlayAnimation::E6_PlayAnimation()
    : MeleeController({.spark = EffectType::E_Slash3_Small,
                       .sound = "e6_snick",
                       .lungeSpeed = kPushUpSpeed,
                       .event = EventNames::ATK}),
      skillBox(AddAttackBox("skillBox", EffectType::E_Slash3_Big)),
      pointShooter(skeleAnim->AddPoint("near")) {}

void E6_PlayAnimation::OnSkillEvent(std::string_view event) {
    // The thrower is tested first because the next branch accepts ATK from any variant.
    if (event == EventNames::ATK && index == kThrower) {
        Sound("e6_fan");
        for (const float angle : kKnifeAngles) Throw(EnemyObjType::E6_Knife, *pointShooter, angle);
    } else if (event == EventNames::ATK) {
        Arm(*skillBox, kSkillFactor);
        ShowOnGround("enemies/e6/e6#scissors");
    } else if (event == EventNames::MOVE) {
        Sound("e6_cackle");
        ShowDash();
        // With the registered moveOnSkill of 9, the thrower moves at 6 and the other variant at 9.
        Lunge(entity->status.moveOnSkill * (index == kThrower ? kThrowerPace : 1));
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

void RegisterE6() {
    RegisterKit<E6_PlayAnimation>({.family = 6, .size = {0.55f, 1.25f}, .miniBossScale = 1.5f, .moveOnSkill = 9});
    Templates::Add(EnemyObjType::E6_Knife, [](Object& object) { object.Add<E6_Missle>(); });
}

}  // namespace ember
