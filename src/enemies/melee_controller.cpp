/*
 * Plays out a melee blow from its animation's events, which arm the box, start the lunge and stop
 * it, and offers derived families a leap, a throw and a ground effect.
 */
#include "enemies/melee_controller.h"

#include "battle/enemy/enemy_projectile.h"
#include "core/screen/resolution.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kGroundEffectSeconds = 1.5f;

}  // namespace

MeleeController::MeleeController(const Blow& normalBlow)
    : normalBox(AddAttackBox("normalBox", normalBlow.spark)), blow(normalBlow) {
    WarnFrom("tip");
}

void MeleeController::OnAttackEvent(std::string_view event) {
    if (event == blow.event) {
        std::visit([](auto sound) { Sound(sound); }, blow.sound);
        Arm(*normalBox);
    } else if (event == EventNames::MOVE) {
        Lunge(blow.lungeSpeed);
    } else if (event == EventNames::MOVE_END2) {
        Halt();
    }
}

void MeleeController::Leap(float rise) {
    // Dividing by the length keeps the speed the same at any steepness: a rise of 0.75 at speed 10
    // gives 8 forward and 6 up.
    rb->SetVelocity(Vec2(Forward(), rise) / std::hypot(1.f, rise) * entity->status.moveOnSkill);
}

void MeleeController::Throw(EnemyObjType missile, const Object& hand, float degrees) {
    // The sign turns with the facing, so that the missile dips on either side: 30 becomes -30
    // facing right.
    Spawn<Enemy_Missle>(missile, hand.Position(), -Forward() * degrees).OnInstance(Damage(), isMB);
}

void MeleeController::ShowOnGround(std::string_view effect) {
    const auto build = [&](Object& mark) {
        mark.SetLocalScale(Vec2(Forward(), 1) * skeleAnim->scale);
        mark.Add<Effect>(effect).Invoke(kGroundEffectSeconds, [&mark] { mark.Destroy(); });
    };
    Instantiate("groundEffect", build, {object.Position().x, Resolution::Ins->groundY});
}

}  // namespace ember
