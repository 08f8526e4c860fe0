/*
 * Adds a skill to MeleeController that is either an armed thrust or a volley of spears, chosen by
 * `index` when Start_Attack arrives. The spears are built from a template registered here beside
 * the enemy itself.
 */
#include "enemies/e5/e5_play_animation.h"

#include <array>

#include "battle/enemy/enemy_projectile.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "enemies/enemy_kit.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr int kThrower = 1;
constexpr std::array kSpearAngles{35.f, 45.f, 55.f};

void BuildSpear(Object& object) {
    object.Add<Effect>("enemies/e5/e5#spear");
    object.Add<Enemy_Missle>(Shape::Circle(0.1f)).impact = EffectType::E_Slash3_Small;
}

}  // namespace

E5_PlayAnimation::E5_PlayAnimation()
    : MeleeController({.spark = EffectType::E_Slash2, .sound = "thrust", .lungeSpeed = 4}),
      skillBox(AddAttackBox("skillBox", EffectType::E_HitBig)),
      shootPoint(skeleAnim->AddPoint("near")) {}

void E5_PlayAnimation::OnSkillEvent(std::string_view event) {
    // This test has to come first, since the plain Start_Attack branch below would also match the
    // thrower's event.
    if (event == EventNames::Start_Attack && index == kThrower) {
        Sound("e5_volley");
        // The spears share one starting point and spread by angle alone, 10 degrees apart.
        for (const float angle : kSpearAngles) Throw(EnemyObjType::E5_Spear, *shootPoint, angle);
    } else if (event == EventNames::Start_Attack) {
        Arm(*skillBox, kSkillFactor);
        ShowOnGround("enemies/e5/e5#impale");
    } else if (event == EventNames::MOVE) {
        ShowDash();
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

void RegisterE5() {
    RegisterKit<E5_PlayAnimation>({.family = 5, .size = {0.55f, 1.8f}, .miniBossScale = 1.3f});
    // The volley asks for spears by this key, so the builder must be registered before the first
    // throw.
    Templates::Add(EnemyObjType::E5_Spear, BuildSpear);
}

}  // namespace ember
